#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace stream_safety_rules {
using enum FailureCategory;
using namespace profile_sets;
// One failure for all such streams, their texts joined with "; ".
inline constexpr Rule external_data{"PDFA1B-STREAM-EXTERNAL-DATA-001", Conformance, pdfa1_to_4,
                                    "stream object {} {} contains {}"};
inline constexpr Rule lzw{"PDFA1B-STREAM-LZW-001", Conformance, pdfa1,
                          "a parsed stream declares the forbidden LZWDecode filter"};
inline constexpr Rule filter{"PDFA1B-STREAM-FILTER-001", Conformance, pdfa2_to_4,
                             "a parsed stream declares a filter that PDF/A-2 and PDF/A-3 do not permit, including "
                             "LZWDecode"};
inline constexpr Rule inline_image_filter{"PDFA1B-INLINE-IMAGE-FILTER-001", Conformance, pdfa2_to_4,
                                          "{label} declares a filter that PDF/A-2 and PDF/A-3 do not permit"};
inline constexpr Rule xref_stream{"PDFA1B-XREF-STREAM-001", Conformance, pdfa1, "the document contains an xref stream"};
inline constexpr Rule hex_string_length{"PDFA1B-HEX-STRING-LENGTH-001", Conformance, pdfa1_to_4,
                                        "a hexadecimal string contains an odd number of non-whitespace characters"};
inline constexpr Rule hex_string_characters{"PDFA1B-HEX-STRING-CHARACTERS-001", Conformance, pdfa1_to_4,
                                            "a hexadecimal string contains a non-hexadecimal character"};
inline constexpr Rule xref_subsection_spacing{
    "PDFA1B-XREF-SUBSECTION-SPACING-001", Conformance, pdfa1,
    "an xref subsection header does not separate its numbers with one SPACE character"};
inline constexpr Rule xref_eol{"PDFA1B-XREF-EOL-001", Conformance, pdfa1_to_4,
                               "the xref keyword is not followed by exactly one EOL marker"};
inline constexpr Rule indirect_object_syntax{"PDFA1B-INDIRECT-OBJECT-SYNTAX-001", Conformance, pdfa1_to_4,
                                             "an indirect object header or endobj keyword has invalid PDF/A-1 spacing"};
inline constexpr Rule stream_length{"PDFA1B-STREAM-LENGTH-001", Conformance, pdfa1_to_4,
                                    "a stream /Length does not match its raw content length"};
inline constexpr Rule stream_eol{"PDFA1B-STREAM-EOL-001", Conformance, pdfa1_to_4,
                                 "a stream has invalid EOL markers around stream data"};

inline constexpr const Rule* table[] = {
    &external_data, &lzw, &filter, &inline_image_filter, &xref_stream, &hex_string_length, &hex_string_characters,
    &xref_subsection_spacing, &xref_eol, &indirect_object_syntax, &stream_length, &stream_eol,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace stream_safety_rules

// External stream data and the filters of streams.
void validate_stream_filters(const RuleInputs& inputs, Failures& failures);
// Inline-image filters, cross-reference streams and sections, hexadecimal strings and the
// syntax of objects and streams.
void validate_stream_syntax(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
