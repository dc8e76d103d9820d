/*
 * Checks, for PDF/A-1, that each Info dictionary entry agrees with its XMP counterpart, and
 * reports each disagreement against the Info dictionary. A table of seven fields maps each Info
 * key to the XmpMetadata vector that holds its XMP values, to a label for messages, to a rule and
 * to a comparison kind. Author is handled apart because it also needs the count of dc:creator
 * properties. An absent Info key is never reported, and an absent packet counts as having no
 * values.
 */
#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"

#include <array>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/pdf_dates.hpp"
#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

using Values = std::vector<std::string>;

// Date compares the two values with dates_equivalent, while Text needs exact string equality.
enum class Comparison { Text, Date };

struct InfoField {
    std::string_view key;
    // A pointer to member that selects which XmpMetadata vector holds this field's values.
    Values XmpMetadata::*values;
    std::string_view label;
    const Rule& rule;
    Comparison comparison;
    // The value-shape mismatch entry that already reports a malformed XMP date.
    std::string_view date_mismatch_entry;
};

// Title must stay first, because validate_info_consistency runs index 0, then Author, then the
// entries from index 1 on.
constexpr std::array<InfoField, 7> compared_fields{{
    {"Title", &XmpMetadata::titles, "dc:title['x-default']", info_consistency_rules::title, Comparison::Text, {}},
    {"Subject", &XmpMetadata::descriptions, "dc:description['x-default']", info_consistency_rules::subject,
     Comparison::Text, {}},
    {"Keywords", &XmpMetadata::keywords, "pdf:Keywords", info_consistency_rules::keywords, Comparison::Text, {}},
    {"Creator", &XmpMetadata::creator_tools, "xmp:CreatorTool", info_consistency_rules::creator, Comparison::Text, {}},
    {"Producer", &XmpMetadata::producers, "pdf:Producer", info_consistency_rules::producer, Comparison::Text, {}},
    {"CreationDate", &XmpMetadata::create_dates, "xmp:CreateDate", info_consistency_rules::creationdate, Comparison::Date,
     "{http://ns.adobe.com/xap/1.0/}CreateDate (date)"},
    {"ModDate", &XmpMetadata::modify_dates, "xmp:ModifyDate", info_consistency_rules::moddate, Comparison::Date,
     "{http://ns.adobe.com/xap/1.0/}ModifyDate (date)"},
}};

// Exactly one XMP value is required. With zero or several values there is never a match, so Title
// "A" against titles {"A","B"} fails.
bool equivalent(const InfoField& field, const std::string& info_value, const Values& xmp_values) {
    if (xmp_values.size() != 1) return false;
    if (field.comparison == Comparison::Date) return dates_equivalent(info_value, xmp_values.front());
    return info_value == xmp_values.front();
}

void compare_field(const DocumentFacts& document, const InfoField& field, Failures& failures) {
    // When the Info dictionary lacks the key, nothing is reported, even if the XMP holds a value.
    const auto info_value = document.info.find(std::string(field.key));
    if (info_value == document.info.end()) return;
    // A malformed date is reported by its value-shape rule; comparing it again would say nothing new.
    if (field.comparison == Comparison::Date && document.xmp &&
        document.xmp->predefined_value_type_mismatches.contains(std::string(field.date_mismatch_entry)))
        return;
    // With no packet the values are empty, which leads to the message form that says there is no
    // counterpart.
    const Values xmp_values = document.xmp ? (*document.xmp).*field.values : Values{};
    if (equivalent(field, info_value->second, xmp_values)) return;
    const std::string value = quoted_text(info_value->second);
    // Form 1 takes key, value and label when there are no XMP values. Form 0 adds the quoted list,
    // as when Info Keywords "x" meets pdf:Keywords {"y"}.
    failures.report(field.rule,
                    xmp_values.empty() ? filled(field.rule.message, 1, {field.key, value, field.label})
                                       : filled(field.rule.message, 0, {field.key, value, field.label,
                                                                        quoted_list(xmp_values)}),
                    document.info_id);
}

// The Author must be the only entry of the only dc:creator property.
void compare_author(const DocumentFacts& document, Failures& failures) {
    const auto author = document.info.find("Author");
    if (author == document.info.end()) return;
    const XmpMetadata* xmp = document.xmp ? &*document.xmp : nullptr;
    // Passes only when there is exactly one dc:creator property holding exactly one entry that
    // equals the Author text byte for byte.
    if (xmp && xmp->creator_property_count == 1 && xmp->creators.size() == 1 && xmp->creators.front() == author->second)
        return;
    const std::string_view pattern = info_consistency_rules::author.message;
    const std::string value = quoted_text(author->second);
    // Any XMP creators are listed through form 0, even when there are several properties or
    // entries; otherwise form 1 takes only the Author value.
    failures.report(info_consistency_rules::author,
                    xmp && !xmp->creators.empty() ? filled(pattern, 0, {value, quoted_list(xmp->creators)})
                                                  : filled(pattern, 1, {value}),
                    document.info_id);
}

}  // namespace

void validate_info_consistency(const RuleInputs& in, Failures& failures) {
    const DocumentFacts& document = in.document;
    // Title, Author, then the other fields.
    compare_field(document, compared_fields[0], failures);
    compare_author(document, failures);
    // Starts at 1 because Title was already checked before Author.
    for (std::size_t i = 1; i < compared_fields.size(); ++i) compare_field(document, compared_fields[i], failures);
}

}  // namespace zezav_ivoridovid
