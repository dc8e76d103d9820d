#pragma once

#include <optional>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::signatures {

struct SignatureDictionary {
    pdf_reader::Dictionary dictionary;
    std::optional<PdfObjectId> id;  // the dictionary's, else its field's when that is indirect
};

// Every signature dictionary of the document, each once: the /V of each signature field (/FT /Sig,
// inherited), the catalog's /Perms /DocMDP entry and every dictionary of the object table whose
// /Type is Sig. /Type is optional in a signature dictionary, so the fields are what find them.
// Indirect ones in ascending id order, then direct ones in field order. Fails with ReferenceDepth.
Result<std::vector<SignatureDictionary>, PdfError> collect_signature_dictionaries(const pdf_reader::Document& document,
                                                                                 const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::signatures
