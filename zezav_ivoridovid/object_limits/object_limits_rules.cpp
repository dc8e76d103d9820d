/*
 * Turns the object-limit findings of the syntax inspection and the content-execution summary into
 * failures for the profile's part. Object lists go through report_objects, or through
 * report_objects_of_part for rules whose wording names the part. Content findings are already
 * worded and go through aggregate. Which list feeds a rule depends on whether the profile is
 * PDF/A-1.
 */
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

// A rule whose first wording names the profile's part, for a list of offending objects: one
// failure, naming the object when it is the only one.
void report_objects_of_part(const Rule& rule, ValidationProfile profile, const std::vector<PdfObjectId>& objects,
                            Failures& failures) {
    // An empty list reports nothing.
    if (objects.empty()) return;
    // Several objects give one failure with no object id: out-of-range integers in three objects
    // still make a single failure.
    failures.report(rule, filled(rule.message, {part_display_text(profile)}),
                    objects.size() == 1 ? std::optional<PdfObjectId>(objects.front()) : std::nullopt);
}

}  // namespace

void validate_object_limits(const RuleInputs& in, Failures& failures) {
    namespace rules = object_limits_rules;
    const ObjectLimitsSummary& limits = in.inspections.syntax.object_limits;
    const bool pdfa1 = is_pdfa1(in.profile);
    report_objects_of_part(rules::integer_range, in.profile, limits.integers_out_of_range, failures);
    // PDF/A-1 profiles use the PDF/A-1 lists and every other profile uses the PDF/A-2 ones.
    // Integers and names share one list for all parts, with the part named in the text.
    failures.report_objects(rules::real_range, pdfa1 ? limits.reals_beyond_pdfa1 : limits.reals_beyond_pdfa2);
    failures.report_objects(rules::string_length, pdfa1 ? limits.strings_beyond_65535 : limits.strings_beyond_32767);
    report_objects_of_part(rules::name_length, in.profile, limits.names_beyond_127, failures);
    // These two are reported whatever the profile; the rules themselves are declared for pdfa1.
    failures.report_objects(rules::array_length, limits.arrays_beyond_8191);
    failures.report_objects(rules::dictionary_length, limits.dictionaries_beyond_4095);
    // The same rules once more for content operands and strings.
    const ContentExecutionSummary& content = in.inspections.content_execution;
    failures.aggregate(rules::integer_range, content.integer_range);
    if (pdfa1) {
        failures.aggregate(rules::real_range, content.real_range);
        failures.aggregate(rules::string_length, content.string_length_pdfa1);
    } else {
        failures.aggregate(rules::real_range, content.real_range_pdfa2);
        failures.aggregate(rules::string_length, content.string_length_pdfa2);
        // The real minimum exists only for PDF/A-2/3, so it is checked only on this branch, for
        // both objects and content.
        failures.report_objects(rules::real_minimum, limits.reals_below_minimum);
        failures.aggregate(rules::real_minimum, content.real_minimum);
    }
    // A single flag gives at most one failure, with no object id.
    if (limits.too_many_indirect_objects) {
        failures.report(rules::indirect_object_count,
                        filled(rules::indirect_object_count.message, {part_display_text(in.profile)}));
    }
}

}  // namespace zezav_ivoridovid
