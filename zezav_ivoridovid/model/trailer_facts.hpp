#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// The trailer's key names, /ID pair and encryption facts (encrypted, /P, the dictionary's id).
// Only the depth error of a resolution is returned.
std::optional<PdfError> read_trailer_facts(const pdf_reader::Document& document, const SafetyLimits& limits,
                                           DocumentFacts& facts);

// The text of the Info entries the rules compare with the XMP metadata, and the Info id.
std::optional<PdfError> read_info(const pdf_reader::Document& document, const SafetyLimits& limits,
                                  DocumentFacts& facts);

}  // namespace zezav_ivoridovid
