/*
 * Turns the stream-safety and content-execution findings into rule failures, each from its
 * matching flag or list. validate_stream_filters reports external data, LZWDecode and
 * non-permitted filters. validate_stream_syntax reports inline-image filters, cross-reference
 * streams, hexadecimal strings, xref layout, indirect-object syntax, and the stream length and EOL
 * measurements.
 */
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"

#include <optional>
#include <string>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = stream_safety_rules;

// Builds one text for all streams. Each stream fills the rule's pattern with its object number,
// its generation and its comma-joined keys, and the texts are joined with "; ". For example, keys
// F and FFilter join as "F, FFilter".
std::string external_data_message(const std::vector<StreamFailure>& streams) {
    std::string message;
    for (const StreamFailure& stream : streams) {
        if (!message.empty()) message += "; ";
        std::string keys;
        for (std::size_t i = 0; i < stream.keys.size(); ++i) {
            if (i > 0) keys += ", ";
            keys += stream.keys[i];
        }
        message += filled(rules::external_data.message, {std::to_string(stream.id.object_number),
                                                         std::to_string(stream.id.generation), keys});
    }
    return message;
}

}  // namespace

void validate_stream_filters(const RuleInputs& in, Failures& failures) {
    const StreamSafetySummary& streams = in.inspections.stream_safety;

    const auto& external = streams.external_data_streams;
    // All external-data streams share one failure. It names an object only when exactly one stream
    // is listed.
    if (!external.empty())
        failures.report(rules::external_data, external_data_message(external),
                        external.size() == 1 ? std::optional<PdfObjectId>(external.front().id) : std::nullopt);
    failures.report_objects(rules::lzw, streams.lzw_filter_streams);
    failures.report_objects(rules::filter, streams.non_pdfa2_filter_streams);
}

void validate_stream_syntax(const RuleInputs& in, Failures& failures) {
    const StreamSafetySummary& streams = in.inspections.stream_safety;
    const ContentExecutionSummary& content = in.inspections.content_execution;
    if (content.non_pdfa2_inline_filter) {
        failures.report(rules::inline_image_filter,
                        filled(rules::inline_image_filter.message, {*content.non_pdfa2_inline_filter}));
    }
    // Reported when the reader loaded its newest cross-reference data from a stream, even if no
    // /Type XRef stream was listed. The failure names an object only when exactly one such stream
    // is listed.
    if (streams.xref_stream_loaded || !streams.xref_streams.empty()) {
        const auto& ids = streams.xref_streams;
        failures.report(rules::xref_stream, ids.size() == 1 ? std::optional<PdfObjectId>(ids.front()) : std::nullopt);
    }
    // Odd-length and invalid-character findings merge the raw scan with content-stream parsing, so
    // either source alone gives one failure.
    if (streams.hex_string_odd_length || content.content_hex_odd_length) failures.report(rules::hex_string_length);
    if (streams.hex_string_invalid_character || content.content_hex_invalid_character)
        failures.report(rules::hex_string_characters);
    if (streams.xref_subsection_spacing_invalid) failures.report(rules::xref_subsection_spacing);
    if (streams.xref_eol_invalid) failures.report(rules::xref_eol);
    if (streams.indirect_object_syntax_invalid) {
        failures.report(rules::indirect_object_syntax,
                        filled(rules::indirect_object_syntax.message, {part_display_text(in.profile)}));
    }
    failures.report_objects(rules::stream_length, streams.length_mismatch_streams);
    failures.report_objects(rules::stream_eol, streams.eol_violation_streams);
}

}  // namespace zezav_ivoridovid
