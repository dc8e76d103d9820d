/*
 * Declares the eight PDF/A-1 rules that tie Info dictionary entries to their XMP properties, and
 * their single validator. Seven of the rules share the not_equivalent pattern, and Author has its
 * own pattern because it is checked against dc:creator, which must hold exactly one entry. All of
 * them cite the same clause, and area joins the table to this header's path.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// PDF/A-1: the document Info dictionary must agree with its XMP equivalents. Each failure
// names the Info dictionary.
namespace zezav_ivoridovid {

namespace info_consistency_rules {
using enum FailureCategory;
using namespace profile_sets;
// Two forms separated by " | ". Form 0 takes key, value, property and the XMP values, and form 1
// takes only key, value and property, in the order compare_field passes them.
inline constexpr std::string_view not_equivalent =
    "Info {key} {value} is not equivalent to {property} {values} | Info {key} {value} has no {property} counterpart "
    "in the XMP";
inline constexpr std::string_view info_clause = "ISO 19005-1 6.7.3";
// Compared as plain text with the single x-default title value.
inline constexpr Rule title{
    "PDFA1B-INFO-TITLE-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the title twice, in the Info dictionary entry /Title and in the XMP property dc:title (its "
    "x-default entry), and the two must say the same, or readers would show different values. Update both together, "
    "or remove the Info entry; a tool that edits document properties should write both."};
// Form 0 takes the Author value and the quoted dc:creator entries, and form 1 takes only the
// Author value.
inline constexpr Rule author{
    "PDFA1B-INFO-AUTHOR-001", Metadata, pdfa1,
    "Info Author {} does not equal the sole dc:creator entry {} | Info Author {} has no dc:creator counterpart in the "
    "XMP", {},
    info_clause,
    "PDF/A-1 keeps the author twice, in the Info dictionary entry /Author and in the XMP property dc:creator, which "
    "must then hold this one author, and the two must say the same, or readers would show different values. Update "
    "both together, or remove the Info entry; a tool that edits document properties should write both."};
// Compared as plain text with the single x-default description value.
inline constexpr Rule subject{
    "PDFA1B-INFO-SUBJECT-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the subject twice, in the Info dictionary entry /Subject and in the XMP property dc:description "
    "(its x-default entry), and the two must say the same, or readers would show different values. Update both "
    "together, or remove the Info entry; a tool that edits document properties should write both."};
// Compared as plain text with the single pdf:Keywords value; the eight entries from here on share
// the not_equivalent pattern.
inline constexpr Rule keywords{
    "PDFA1B-INFO-KEYWORDS-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the keywords twice, in the Info dictionary entry /Keywords and in the XMP property pdf:Keywords, "
    "and the two must say the same, or readers would show different values. Update both together, or remove the Info "
    "entry; a tool that edits document properties should write both."};
// Compared as plain text with the single xmp:CreatorTool value.
inline constexpr Rule creator{
    "PDFA1B-INFO-CREATOR-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the name of the authoring application twice, in the Info dictionary entry /Creator and in the XMP "
    "property xmp:CreatorTool, and the two must say the same, or readers would show different values. Update both "
    "together, or remove the Info entry; a tool that edits document properties should write both."};
// Compared as plain text with the single pdf:Producer value.
inline constexpr Rule producer{
    "PDFA1B-INFO-PRODUCER-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the name of the producing application twice, in the Info dictionary entry /Producer and in the XMP "
    "property pdf:Producer, and the two must say the same, or readers would show different values. Update both "
    "together, or remove the Info entry; a tool that edits document properties should write both."};
// Compared with dates_equivalent, and skipped when the XMP CreateDate already failed its
// value-shape check.
inline constexpr Rule creationdate{
    "PDFA1B-INFO-CREATIONDATE-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the creation date twice, in the Info dictionary entry /CreationDate and in the XMP property "
    "xmp:CreateDate, and the two must say the same, or readers would show different values. Update both together, or "
    "remove the Info entry; a tool that edits document properties should write both."};
// Compared with dates_equivalent, and skipped when the XMP ModifyDate already failed its
// value-shape check.
inline constexpr Rule moddate{
    "PDFA1B-INFO-MODDATE-001", Metadata, pdfa1, not_equivalent, {}, info_clause,
    "PDF/A-1 keeps the modification date twice, in the Info dictionary entry /ModDate and in the XMP property "
    "xmp:ModifyDate, and the two must say the same, or readers would show different values. Update both together, or "
    "remove the Info entry; a tool that edits document properties should write both."};

// The order here matches the order in which validate_info_consistency reports the rules.
inline constexpr const Rule* table[] = {&title,    &author,   &subject,      &keywords,
                                        &creator,  &producer, &creationdate, &moddate};
// __FILE__ records this header's path alongside the table.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace info_consistency_rules

// One failure per Info entry whose XMP equivalent differs, in a fixed key order.
void validate_info_consistency(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
