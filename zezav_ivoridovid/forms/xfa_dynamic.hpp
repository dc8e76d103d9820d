#pragma once

#include <optional>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// The AcroForm's /XFA (unresolved, none when absent) asks for dynamic rendering: a stream, or in
// an array of name and packet pairs the "config" packet alone, or without one any packet.
Result<bool, PdfError> xfa_is_dynamic(const pdf_reader::Document& document,
                                      const std::optional<pdf_reader::Object>& xfa, const SafetyLimits& limits);

// Some element of the packet, in document order, has the local name dynamicRender and the text
// "required" as its first content. A packet that does not decode, is not UTF-8 or not well-formed
// XML is not dynamic; one that decodes beyond the stream limit fails with XfaTooLarge.
Result<bool, PdfError> xfa_stream_is_dynamic(const pdf_reader::Document& document, const pdf_reader::Stream& stream,
                                             const SafetyLimits& limits);

// The XML test of xfa_stream_is_dynamic on decoded UTF-8 text.
bool xfa_text_is_dynamic(std::string_view text);

}  // namespace zezav_ivoridovid
