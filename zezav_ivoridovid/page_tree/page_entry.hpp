#pragma once

#include <optional>
#include <variant>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// One page of the page tree: the id of an indirect page dictionary, or a copy of a page
// dictionary written directly into its parent's /Kids.
struct PageEntry {
    std::variant<PdfObjectId, pdf_reader::Dictionary> source;

    // The object id, for a page that is an indirect object.
    std::optional<PdfObjectId> id() const;

    // The page dictionary: the copy of a direct page, or the object table's dictionary for the
    // id (nothing when the table has no dictionary under it).
    std::optional<pdf_reader::Dictionary> resolve(const pdf_reader::Document& document) const;
};

}  // namespace zezav_ivoridovid
