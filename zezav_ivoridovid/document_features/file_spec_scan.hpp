#pragma once

#include <optional>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// A file specification with /EF (present and not null) somewhere in the object table.
struct EmbeddedFileSpec {
    pdf_reader::Object holder;                 // the table object it is written in, kept alive
    const pdf_reader::Dictionary* dictionary;  // the file dictionary, inside `holder`
    std::optional<PdfObjectId> id;             // when the file dictionary is the table object itself
    bool associated = false;                   // some /AF entry refers to it or holds it
};

// Every file specification with /EF, indirect ones and those written directly into other
// objects (a name tree, an annotation's /FS, an action's /F), in ascending object order. Each
// is associated when an /AF entry anywhere in the table refers to it or lists it: the
// document, pages, annotations, structure elements, XObjects and marked-content properties
// may all carry /AF. Fails only with ReferenceDepth.
Result<std::vector<EmbeddedFileSpec>, PdfError> find_embedded_file_specs(const pdf_reader::Document& document,
                                                                         const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::document_features
