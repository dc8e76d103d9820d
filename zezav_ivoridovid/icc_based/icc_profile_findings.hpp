#pragma once

#include <optional>
#include <string>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::icc_based {

// What one embedded ICC profile breaks, each list's message or nothing.
struct IccProfileFindings {
    std::optional<std::string> pdfa1;       // class, colour space or version refused under PDF/A-1
    std::optional<std::string> pdfa2;       // the same under PDF/A-2 and PDF/A-3
    std::optional<std::string> components;  // /N against the header's data colour space
};

// "ICCBased profile has class {class}, colour space {space}, and version {major}.{minor}".
std::string icc_profile_text(const IccHeader& header);

// Judges the header of the ICCBased stream and its /N. A profile that cannot be decoded or is
// shorter than the header prefix is a PDF/A-1 and a components finding; one that decodes beyond
// max_decoded_stream_size ends the run with IccTooLarge.
Result<IccProfileFindings, PdfError> icc_profile_findings(const pdf_reader::Document& document,
                                                          const pdf_reader::Stream& profile,
                                                          const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::icc_based
