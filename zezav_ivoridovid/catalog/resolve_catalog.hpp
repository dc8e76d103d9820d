#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// What the trailer's /Root leads to.
struct CatalogLookup {
    // The catalog: a dictionary whose /Type is the name Catalog.
    std::optional<pdf_reader::Object> catalog;
    // The object /Root references, whatever it turned out to be.
    std::optional<PdfObjectId> root_id;

    const pdf_reader::Dictionary* dictionary() const { return catalog ? catalog->as_dictionary() : nullptr; }
};

// Only an indirect /Root is accepted: a catalog written directly into the trailer counts as
// no catalog at all, and so does an object of any other kind or /Type.
Result<CatalogLookup, PdfError> resolve_catalog(const pdf_reader::Document& document, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
