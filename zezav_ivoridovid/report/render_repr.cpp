/*
 * Builds the Python-facing repr strings of the report types. Enumeration reprs use upper-case
 * constant tables indexed by ordinal. Composite reprs embed profiles and categories by their debug
 * member names and texts through quoted_text. Failure and report reprs summarize instead of
 * listing every field.
 */
#include "zezav_ivoridovid/report/render_repr.hpp"

#include <array>

#include "zezav_ivoridovid/report/quoting.hpp"

namespace zezav_ivoridovid {
namespace {

// Indexed by profile ordinal, so the order must match ValidationProfile.
constexpr std::array<std::string_view, profile_count> profile_constants{
    "PDF_A_1B", "PDF_A_1A", "PDF_A_2B", "PDF_A_2A", "PDF_A_2U", "PDF_A_3B", "PDF_A_3A",
    "PDF_A_3U", "PDF_A_4",  "PDF_A_4E", "PDF_A_4F", "PDF_UA_1", "PDF_UA_2",
};

// Indexed by the FailureCategory value, with Operational at 0 and Conformance at 3.
constexpr std::array<std::string_view, 4> category_constants{"OPERATIONAL", "PARSER", "METADATA", "CONFORMANCE"};

std::string_view bool_text(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string_view python_constant(ValidationProfile profile) {
    // An ordinal past the table gives an empty name, so the repr reads just "ValidationProfile.".
    return ordinal(profile) < profile_count ? profile_constants[ordinal(profile)] : std::string_view{};
}

std::string_view python_constant(FailureCategory category) {
    const auto index = static_cast<std::size_t>(category);
    return index < category_constants.size() ? category_constants[index] : std::string_view{};
}

std::string repr_text(ValidationProfile profile) {
    return "ValidationProfile." + std::string(python_constant(profile));
}

std::string repr_text(FailureCategory category) {
    return "FailureCategory." + std::string(python_constant(category));
}

std::string repr_text(PdfObjectId id) {
    return "PdfObjectId(" + std::to_string(id.object_number) + ", " + std::to_string(id.generation) + ")";
}

std::string repr_text(const DocumentFacts& document) {
    // Only the version is quoted; the other fields print bare, e.g. PdfDocument(version="1.7",
    // encrypted=false, page_count=3, object_count=42).
    return "PdfDocument(version=" + quoted_text(document.version) + ", encrypted=" + std::string(bool_text(document.encrypted)) +
           ", page_count=" + std::to_string(document.page_count) +
           ", object_count=" + std::to_string(document.object_count) + ")";
}

std::string repr_text(const ValidationFailure& failure) {
    // Leaves out object id, occurrences and count, so two failures differing only there give the
    // same repr.
    return "ValidationFailure(rule_id=" + quoted_text(failure.rule_id) + ", category=" +
           std::string(debug_text(failure.category)) + ", message=" + quoted_text(failure.message) + ")";
}

std::string repr_text(const Occurrence& occurrence) {
    // An absent object or page prints None; a present object nests its own repr, e.g.
    // object=PdfObjectId(12, 0), page=3.
    return "Occurrence(message=" + quoted_text(occurrence.message) +
           ", object=" + (occurrence.object_id ? repr_text(*occurrence.object_id) : "None") +
           ", page=" + (occurrence.page ? std::to_string(*occurrence.page) : "None") + ")";
}

std::string repr_text(ValidationCounts counts) {
    return "ValidationCounts(total=" + std::to_string(counts.total) + ", passed=" + std::to_string(counts.passed) +
           ", failed=" + std::to_string(counts.failed) + ")";
}

std::string repr_text(ComplianceResult result) {
    return "ComplianceResult(profile=" + std::string(debug_text(result.profile)) +
           ", is_compliant=" + std::string(bool_text(result.is_compliant)) + ")";
}

std::string repr_text(const ValidationReport& report) {
    // Shows only the number of failures, not the failures or the counts.
    return "ValidationReport(profile=" + std::string(debug_text(report.profile)) +
           ", is_compliant=" + std::string(bool_text(report.is_compliant)) +
           ", failures=" + std::to_string(report.failures.size()) + ")";
}

std::string repr_text(const SafetyLimits& limits) {
    using std::to_string;
    // Fields appear in the struct's declaration order.
    return "SafetyLimits(max_input_size=" + to_string(limits.max_input_size) +
           ", max_decoded_stream_size=" + to_string(limits.max_decoded_stream_size) +
           ", max_total_decoded_content_size=" + to_string(limits.max_total_decoded_content_size) +
           ", max_object_count=" + to_string(limits.max_object_count) +
           ", max_reference_depth=" + to_string(limits.max_reference_depth) +
           ", max_xref_revisions=" + to_string(limits.max_xref_revisions) + ")";
}

}  // namespace zezav_ivoridovid
