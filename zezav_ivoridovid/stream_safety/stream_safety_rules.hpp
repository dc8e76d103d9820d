/*
 * Declares the twelve stream and file-syntax rules and the two validators that report them. Each
 * Rule gives an identifier, a category, the profile set it applies to, a message pattern, the
 * standard clauses and an explanation. The validators fill the patterns' placeholders: the
 * positional {} through external_data_message, and the named {label} and {part} in
 * validate_stream_syntax. table collects every rule once, and area binds that table to this
 * header's path.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace stream_safety_rules {
using enum FailureCategory;
using namespace profile_sets;
// One failure for all such streams, their texts joined with "; ".
inline constexpr Rule external_data{
    "PDFA1B-STREAM-EXTERNAL-DATA-001", Conformance, pdfa1_to_4, "stream object {} {} contains {}", {},
    "ISO 19005-1 6.1.7; ISO 19005-2 6.1.7.1; ISO 19005-3 6.1.7.1; ISO 19005-4 6.1.6.1",
    "A stream's dictionary must not contain /F, /FFilter or /FDecodeParms, which take the stream's data from an "
    "external file that an archived copy cannot be sure to have. Write the data into the stream itself and remove "
    "these keys."};
// Limited to PDF/A-1. Under PDF/A-2 to 4, an LZWDecode stream is reported through the filter rule
// instead, since that name is outside the permitted list.
inline constexpr Rule lzw{
    "PDFA1B-STREAM-LZW-001", Conformance, pdfa1, "a parsed stream declares the forbidden LZWDecode filter", {},
    "ISO 19005-1 6.1.10",
    "PDF/A-1 forbids the LZWDecode filter, whose patent history kept it from being an open format. Re-encode such "
    "streams with FlateDecode, which compresses as well and is always allowed."};
// Fed from non_pdfa2_filter_streams. That list also holds LZWDecode streams and streams whose
// /Filter resolves to nothing or is neither a name nor an array. In the filter check, Crypt passes
// only with Identity parameters.
inline constexpr Rule filter{"PDFA1B-STREAM-FILTER-001", Conformance, pdfa2_to_4,
                             "a parsed stream declares a filter that PDF/A-2 and PDF/A-3 do not permit, including "
                             "LZWDecode",
                             {}, "ISO 19005-2 6.1.7.2; ISO 19005-3 6.1.7.2; ISO 19005-4 6.1.6.2",
                             "Only the standard filters of PDF other than LZWDecode may be used, so that any reader "
                             "can decode every stream; /Crypt and filters of a producer's own are not allowed either. "
                             "Re-encode such streams with FlateDecode or leave them unfiltered."};
// {label} is filled from the content-execution summary's single recorded inline filter, so one
// failure names one filter.
inline constexpr Rule inline_image_filter{
    "PDFA1B-INLINE-IMAGE-FILTER-001", Conformance, pdfa2_to_4,
    "{label} declares a filter that PDF/A-2 and PDF/A-3 do not permit", {},
    "ISO 19005-2 6.1.10; ISO 19005-3 6.1.10; ISO 19005-4 6.1.9",
    "An inline image (BI ... ID ... EI in a content stream) may only use the standard filters, and never LZW (/LZW "
    "or /LZWDecode). Re-encode the image with a permitted filter such as /Fl (FlateDecode), or make it an image "
    "XObject."};
// Raised for an XRef-typed stream or for cross-reference data the reader loaded from a stream.
// Applies only under PDF/A-1.
inline constexpr Rule xref_stream{
    "PDFA1B-XREF-STREAM-001", Conformance, pdfa1, "the document contains an xref stream", {}, "ISO 19005-1 6.1.4",
    "PDF/A-1 rests on PDF 1.4, which has only the classic cross-reference table; cross-reference streams came later "
    "and are not allowed. Save the file without object and cross-reference streams (often a 'PDF 1.4 compatible' "
    "setting)."};
// Carries no placeholders and is reported once however many strings are odd, whether found by the
// raw scan or in content streams.
inline constexpr Rule hex_string_length{
    "PDFA1B-HEX-STRING-LENGTH-001", Conformance, pdfa1_to_4,
    "a hexadecimal string contains an odd number of non-whitespace characters", {},
    "ISO 19005-1 6.1.6; ISO 19005-2 6.1.6; ISO 19005-3 6.1.6; ISO 19005-4 6.1.5",
    "Each byte of a hexadecimal string <...> is written as two digits; an odd count leaves the last byte for the "
    "reader to guess. The producer that wrote the string must write complete pairs of digits."};
inline constexpr Rule hex_string_characters{
    "PDFA1B-HEX-STRING-CHARACTERS-001", Conformance, pdfa1_to_4,
    "a hexadecimal string contains a non-hexadecimal character", {},
    "ISO 19005-1 6.1.6; ISO 19005-2 6.1.6; ISO 19005-3 6.1.6; ISO 19005-4 6.1.5",
    "A hexadecimal string <...> may hold only the digits 0-9, A-F and a-f, and white space. Other characters make the "
    "string's value uncertain; the file has to be written again by a producer that encodes the string correctly."};
// Raised from the raw scan's flag alone. Like xref_stream, it applies only under PDF/A-1.
inline constexpr Rule xref_subsection_spacing{
    "PDFA1B-XREF-SUBSECTION-SPACING-001", Conformance, pdfa1,
    "an xref subsection header does not separate its numbers with one SPACE character", {}, "ISO 19005-1 6.1.4",
    "The header line of each cross-reference subsection holds the first object number and the count, separated by "
    "exactly one space. PDF/A-1 asks for this exact layout so that the table can be read without guessing; saving "
    "the file again with a conforming producer rewrites the table."};
inline constexpr Rule xref_eol{
    "PDFA1B-XREF-EOL-001", Conformance, pdfa1_to_4, "the xref keyword is not followed by exactly one EOL marker", {},
    "ISO 19005-1 6.1.4; ISO 19005-2 6.1.4; ISO 19005-3 6.1.4; ISO 19005-4 6.1.4",
    "The keyword xref that opens a cross-reference table must be followed by a single end-of-line marker, with no "
    "spaces or extra blank lines. Saving the file again with a conforming producer rewrites the table correctly."};
// {part} is filled with the text part_display_text gives for the checked profile.
inline constexpr Rule indirect_object_syntax{
    "PDFA1B-INDIRECT-OBJECT-SYNTAX-001", Conformance, pdfa1_to_4,
    "an indirect object header or endobj keyword has invalid {part} spacing", {},
    "ISO 19005-1 6.1.8; ISO 19005-2 6.1.9; ISO 19005-3 6.1.9; ISO 19005-4 6.1.8",
    "The object number, generation number and obj keyword that open an object must be separated by single spaces, "
    "and obj and endobj must each be followed by an end-of-line marker. This strict layout lets a reader find "
    "objects even in a damaged file; saving the file again with a conforming producer fixes it."};
// Fed from length_mismatch_streams, which inspect_raw_stream_measurements fills for both model and
// raw-only streams.
inline constexpr Rule stream_length{
    "PDFA1B-STREAM-LENGTH-001", Conformance, pdfa1_to_4, "a stream /Length does not match its raw content length", {},
    "ISO 19005-1 6.1.7; ISO 19005-2 6.1.7.1; ISO 19005-3 6.1.7.1; ISO 19005-4 6.1.6.1",
    "The /Length entry of a stream must give the exact number of bytes between the stream and endstream keywords, "
    "so that the data can be read without searching for its end. A wrong value usually comes from editing a file "
    "by hand or from a faulty tool; saving the file again with a conforming producer corrects it."};
// Fed from eol_violation_streams, filled by the same raw measurement as the length list.
inline constexpr Rule stream_eol{
    "PDFA1B-STREAM-EOL-001", Conformance, pdfa1_to_4, "a stream has invalid EOL markers around stream data", {},
    "ISO 19005-1 6.1.7; ISO 19005-2 6.1.7.1; ISO 19005-3 6.1.7.1; ISO 19005-4 6.1.6.1",
    "The stream keyword must be followed by CR LF or a single LF (never a lone CR), and an end-of-line marker must "
    "come before endstream. This fixes where the data starts and ends; saving the file again with a conforming "
    "producer corrects the markers."};

// Lists each of the twelve rules once; a rule left out here is not part of area.
inline constexpr const Rule* table[] = {
    &external_data, &lzw, &filter, &inline_image_filter, &xref_stream, &hex_string_length, &hex_string_characters,
    &xref_subsection_spacing, &xref_eol, &indirect_object_syntax, &stream_length, &stream_eol,
};
// __FILE__ names the area by this header's path as the compiler sees it.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace stream_safety_rules

// External stream data and the filters of streams.
void validate_stream_filters(const RuleInputs& inputs, Failures& failures);
// Inline-image filters, cross-reference streams and sections, hexadecimal strings and the
// syntax of objects and streams.
void validate_stream_syntax(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
