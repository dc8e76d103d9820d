#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/signatures/signature_findings.hpp"

namespace zezav_ivoridovid::signatures {

// Judges every signature dictionary: its byte range against the input and the ends of its
// revisions, and its /Contents as PKCS#7 signed data with one signer and the signer's
// certificate. A /Contents that is no string or no readable signed data counts as a signature
// without certificate. Fails with ReferenceDepth.
Result<SignatureFindings, PdfError> inspect(const pdf_reader::Document& document, const SafetyLimits& limits,
                                            std::string_view input, const std::set<std::uint64_t>& revision_ends);

}  // namespace zezav_ivoridovid::signatures
