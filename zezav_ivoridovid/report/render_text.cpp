/*
 * Renders a report as plain text. The header names the profile family and the profile, then come
 * the result and the counts, an optional document line, and one line per failure in the report's
 * order.
 */
#include "zezav_ivoridovid/report/render_text.hpp"

namespace zezav_ivoridovid {
namespace {

// Each line reads "[rule] Category: message", followed by " (object N G)" when an object is named.
void append_failure_line(std::string& out, const ValidationFailure& failure) {
    out += '[';
    out += failure.rule_id;
    out += "] ";
    out += debug_text(failure.category);
    out += ": ";
    out += failure.message;
    if (failure.object_id) {
        out += " (object " + std::to_string(failure.object_id->object_number) + ' ' +
               std::to_string(failure.object_id->generation) + ')';
    }
    out += '\n';
}

}  // namespace

std::string render_text(const ValidationReport& report) {
    using std::to_string;
    // Headed by the profile's family: "PDF/A" or "PDF/UA".
    const std::string_view profile = display_text(report.profile);
    std::string out = "Preliminary ";
    // Takes the text before the first '-', so "PDF/A-2b" gives "PDF/A"; without a '-', npos keeps
    // the whole text.
    out += profile.substr(0, profile.find('-'));
    out += " validation\n";
    out += "Profile: ";
    out += profile;
    out += '\n';
    out += report.is_compliant ? "Result: no failures in implemented checks\n" : "Result: failed\n";
    out += "Checks: " + to_string(report.passed) + " passed, " + to_string(report.failed) + " failed, " +
           to_string(report.total) + " total\n";
    // The document line is omitted when the report carries no document facts.
    if (report.document) {
        out += "Document: PDF " + report.document->version + ", " + to_string(report.document->page_count) +
               " page(s), " + to_string(report.document->object_count) + " object(s)\n";
    }
    for (const ValidationFailure& failure : report.failures) append_failure_line(out, failure);
    return out;
}

}  // namespace zezav_ivoridovid
