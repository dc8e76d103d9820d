#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"

#include <optional>

#include "zezav_ivoridovid/validation/aggregation.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

// One failure for a list of offending objects, naming the object only when it is the only one.
void report_objects(const std::vector<PdfObjectId>& objects, const char* rule_id, const char* message,
                    Failures& failures) {
    if (objects.empty()) return;
    const std::optional<PdfObjectId> object_id =
        objects.size() == 1 ? std::optional<PdfObjectId>(objects.front()) : std::nullopt;
    failures.push_back(failure(rule_id, message, object_id, FailureCategory::Conformance));
}

}  // namespace

void validate_object_limits(ValidationProfile profile, const ObjectLimitsSummary& limits,
                            const ContentExecutionSummary&, Failures& failures) {
    const bool pdfa1 = is_pdfa1(profile);
    report_objects(limits.integers_out_of_range, "PDFA1B-INTEGER-RANGE-001",
                   "an integer is outside the inclusive PDF/A-1 range", failures);
    report_objects(pdfa1 ? limits.reals_beyond_pdfa1 : limits.reals_beyond_pdfa2, "PDFA1B-REAL-RANGE-001",
                   "a real number is outside the inclusive PDF/A range", failures);
    report_objects(pdfa1 ? limits.strings_beyond_65535 : limits.strings_beyond_32767, "PDFA1B-STRING-LENGTH-001",
                   "a string exceeds the PDF/A string-length limit", failures);
    report_objects(limits.names_beyond_127, "PDFA1B-NAME-LENGTH-001", "a name exceeds the 127-byte PDF/A-1 limit",
                   failures);
    if (pdfa1) {
        report_objects(limits.arrays_beyond_8191, "PDFA1B-ARRAY-LENGTH-001",
                       "an array exceeds the 8,191-entry PDF/A-1 limit", failures);
        report_objects(limits.dictionaries_beyond_4095, "PDFA1B-DICTIONARY-LENGTH-001",
                       "a dictionary exceeds the 4,095-entry PDF/A-1 limit", failures);
    }
    // The content-stream integer, real and string findings join here once content execution
    // records them in ContentExecutionSummary.
    if (!pdfa1) {
        report_objects(limits.reals_below_minimum, "PDFA1B-REAL-MINIMUM-001",
                       "a real number is nonzero but closer to zero than the PDF/A-2/3 minimum", failures);
    }
    if (limits.too_many_indirect_objects) {
        failures.push_back(failure("PDFA1B-INDIRECT-OBJECT-COUNT-001",
                                   "the document exceeds the 8,388,607 indirect-object PDF/A-1 limit", std::nullopt,
                                   FailureCategory::Conformance));
    }
}

}  // namespace zezav_ivoridovid
