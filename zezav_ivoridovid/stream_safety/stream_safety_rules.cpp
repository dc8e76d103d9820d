#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {
namespace {

std::optional<PdfObjectId> sole_entry(const std::vector<PdfObjectId>& ids) {
    if (ids.size() == 1) return ids.front();
    return std::nullopt;
}

std::string external_data_message(const std::vector<StreamFailure>& streams) {
    std::string message;
    for (const StreamFailure& stream : streams) {
        if (!message.empty()) message += "; ";
        message += "stream object " + std::to_string(stream.id.object_number) + " " +
                   std::to_string(stream.id.generation) + " contains ";
        for (std::size_t i = 0; i < stream.keys.size(); ++i) {
            if (i > 0) message += ", ";
            message += stream.keys[i];
        }
    }
    return message;
}

class FailureSink {
public:
    explicit FailureSink(std::vector<ValidationFailure>& failures) : failures_(failures) {}

    void add(bool applies, std::string_view rule_id, std::string message, std::optional<PdfObjectId> id = {}) {
        if (applies) failures_.push_back({std::string(rule_id), std::move(message), id, FailureCategory::Conformance});
    }

private:
    std::vector<ValidationFailure>& failures_;
};

}  // namespace

void validate_stream_safety(ValidationProfile profile, const StreamSafetySummary& streams,
                            const ContentExecutionSummary&, std::vector<ValidationFailure>& failures) {
    if (!is_pdfa(profile)) return;
    const bool pdfa1 = is_pdfa1(profile);
    const bool pdfa2_or_3 = is_pdfa2_or_3(profile);
    FailureSink sink(failures);

    const auto& external = streams.external_data_streams;
    sink.add(!external.empty(), "PDFA1B-STREAM-EXTERNAL-DATA-001", external_data_message(external),
             external.size() == 1 ? std::optional<PdfObjectId>(external.front().id) : std::nullopt);
    sink.add(pdfa1 && !streams.lzw_filter_streams.empty(), "PDFA1B-STREAM-LZW-001",
             "a parsed stream declares the forbidden LZWDecode filter", sole_entry(streams.lzw_filter_streams));
    sink.add(pdfa2_or_3 && !streams.non_pdfa2_filter_streams.empty(), "PDFA1B-STREAM-FILTER-001",
             "a parsed stream declares a filter that PDF/A-2 and PDF/A-3 do not permit, including LZWDecode",
             sole_entry(streams.non_pdfa2_filter_streams));
    // The signature rules (byte range, certificate, signer count) belong here.
    // The inline-image filter rule belongs here; it needs the content execution's inline-image findings.
    sink.add(pdfa1 && (streams.xref_stream_loaded || !streams.xref_streams.empty()), "PDFA1B-XREF-STREAM-001",
             "the document contains an xref stream", sole_entry(streams.xref_streams));
    // The content execution's hexadecimal-string flags join these two once it records them.
    sink.add(streams.hex_string_odd_length, "PDFA1B-HEX-STRING-LENGTH-001",
             "a hexadecimal string contains an odd number of non-whitespace characters");
    sink.add(streams.hex_string_invalid_character, "PDFA1B-HEX-STRING-CHARACTERS-001",
             "a hexadecimal string contains a non-hexadecimal character");
    sink.add(pdfa1 && streams.xref_subsection_spacing_invalid, "PDFA1B-XREF-SUBSECTION-SPACING-001",
             "an xref subsection header does not separate its numbers with one SPACE character");
    sink.add(streams.xref_eol_invalid, "PDFA1B-XREF-EOL-001",
             "the xref keyword is not followed by exactly one EOL marker");
    sink.add(streams.indirect_object_syntax_invalid, "PDFA1B-INDIRECT-OBJECT-SYNTAX-001",
             "an indirect object header or endobj keyword has invalid PDF/A-1 spacing");
    sink.add(!streams.length_mismatch_streams.empty(), "PDFA1B-STREAM-LENGTH-001",
             "a stream /Length does not match its raw content length", sole_entry(streams.length_mismatch_streams));
    sink.add(!streams.eol_violation_streams.empty(), "PDFA1B-STREAM-EOL-001",
             "a stream has invalid EOL markers around stream data", sole_entry(streams.eol_violation_streams));
}

}  // namespace zezav_ivoridovid
