#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"

#include <array>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/pdf_dates.hpp"
#include "zezav_ivoridovid/report/quoting.hpp"

namespace zezav_ivoridovid {
namespace {

using Values = std::vector<std::string>;

enum class Comparison { Text, Date };

struct InfoField {
    std::string_view key;
    Values XmpMetadata::*values;
    std::string_view label;
    const char* rule_id;
    Comparison comparison;
    // The value-shape mismatch entry that already reports a malformed XMP date.
    std::string_view date_mismatch_entry;
};

constexpr std::array<InfoField, 7> compared_fields{{
    {"Title", &XmpMetadata::titles, "dc:title['x-default']", "PDFA1B-INFO-TITLE-001", Comparison::Text, {}},
    {"Subject", &XmpMetadata::descriptions, "dc:description['x-default']", "PDFA1B-INFO-SUBJECT-001",
     Comparison::Text, {}},
    {"Keywords", &XmpMetadata::keywords, "pdf:Keywords", "PDFA1B-INFO-KEYWORDS-001", Comparison::Text, {}},
    {"Creator", &XmpMetadata::creator_tools, "xmp:CreatorTool", "PDFA1B-INFO-CREATOR-001", Comparison::Text, {}},
    {"Producer", &XmpMetadata::producers, "pdf:Producer", "PDFA1B-INFO-PRODUCER-001", Comparison::Text, {}},
    {"CreationDate", &XmpMetadata::create_dates, "xmp:CreateDate", "PDFA1B-INFO-CREATIONDATE-001", Comparison::Date,
     "{http://ns.adobe.com/xap/1.0/}CreateDate (date)"},
    {"ModDate", &XmpMetadata::modify_dates, "xmp:ModifyDate", "PDFA1B-INFO-MODDATE-001", Comparison::Date,
     "{http://ns.adobe.com/xap/1.0/}ModifyDate (date)"},
}};

void report(const PdfDocument& document, std::vector<ValidationFailure>& failures, const char* rule_id,
            std::string message) {
    failures.push_back({rule_id, std::move(message), document.info_id, FailureCategory::Metadata});
}

bool equivalent(const InfoField& field, const std::string& info_value, const Values& xmp_values) {
    if (xmp_values.size() != 1) return false;
    if (field.comparison == Comparison::Date) return dates_equivalent(info_value, xmp_values.front());
    return info_value == xmp_values.front();
}

void compare_field(const PdfDocument& document, const InfoField& field, std::vector<ValidationFailure>& failures) {
    const auto info_value = document.info.find(std::string(field.key));
    if (info_value == document.info.end()) return;
    // A malformed date is reported by its value-shape rule; comparing it again would say nothing new.
    if (field.comparison == Comparison::Date && document.xmp &&
        document.xmp->predefined_value_type_mismatches.contains(std::string(field.date_mismatch_entry)))
        return;
    const Values xmp_values = document.xmp ? (*document.xmp).*field.values : Values{};
    if (equivalent(field, info_value->second, xmp_values)) return;
    report(document, failures, field.rule_id,
           "Info " + std::string(field.key) + " " + quoted_text(info_value->second) + " is not equivalent to " +
               std::string(field.label) + " " + quoted_list(xmp_values));
}

// The Author must be the only entry of the only dc:creator property.
void compare_author(const PdfDocument& document, std::vector<ValidationFailure>& failures) {
    const auto author = document.info.find("Author");
    if (author == document.info.end()) return;
    const XmpMetadata* xmp = document.xmp ? &*document.xmp : nullptr;
    if (xmp && xmp->creator_property_count == 1 && xmp->creators.size() == 1 && xmp->creators.front() == author->second)
        return;
    const std::string entry = xmp ? "Some(" + quoted_list(xmp->creators) + ")" : "None";
    report(document, failures, "PDFA1B-INFO-AUTHOR-001",
           "Info Author " + quoted_text(author->second) + " does not equal the sole dc:creator entry " + entry);
}

}  // namespace

void validate_info_consistency(const PdfDocument& document, std::vector<ValidationFailure>& failures) {
    // Title, Author, then the other fields.
    compare_field(document, compared_fields[0], failures);
    compare_author(document, failures);
    for (std::size_t i = 1; i < compared_fields.size(); ++i) compare_field(document, compared_fields[i], failures);
}

}  // namespace zezav_ivoridovid
