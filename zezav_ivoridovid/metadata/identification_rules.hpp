/*
 * Declares the rules about the PDF/A and PDF/UA identification schemas, and the validators that
 * check them. Each Rule gathers an id, a failure category, the profiles it applies to, a message
 * pattern, a clause citation and a remedy text. The table lists all ten rules, and area joins that
 * list to this header's path. Identification_rules.cpp defines the validators, and they look the
 * prefix rules up by the issue codes from identification_prefixes.cpp.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// Rules over the PDF/A and PDF/UA identification schemas of the XMP packet. Each failure names
// the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace identification_rules {
using enum FailureCategory;
using namespace profile_sets;
// Every PDF/A rule here cites this clause except corr_prefix, which cites only parts 2 to 4.
inline constexpr std::string_view pdfa_clause =
    "ISO 19005-1 6.7.11; ISO 19005-2 6.6.4; ISO 19005-3 6.6.4; ISO 19005-4 6.7.3";
// Fails when there is no packet or when the packet has no pdfaid properties. Its message has no
// placeholders.
inline constexpr Rule schema{
    "PDFA1B-ID-SCHEMA-001", Metadata, pdfa1_to_4,
    "XMP does not contain the PDF/A Identification schema", {}, pdfa_clause,
    "A PDF/A file declares itself as such in its XMP metadata, with the PDF/A identification properties "
    "pdfaid:part and pdfaid:conformance (namespace http://www.aiim.org/pdfa/ns/id/). Without them nothing says "
    "which part and level the file claims; export with the producer's PDF/A setting, which writes them."};
// Reported for prefix issue code 4.
inline constexpr Rule part_prefix{
    "PDFA1B-ID-PART-PREFIX-001", Metadata, pdfa1_to_4,
    "the PDF/A identification part property uses a lexical prefix other than pdfaid", {}, pdfa_clause,
    "The part property of the PDF/A identification schema must be written as pdfaid:part, the prefix the "
    "standards fix for it, so that simple tools that look for that text find the declaration. Write the property "
    "with the pdfaid prefix."};
// Reported for prefix issue code 5.
inline constexpr Rule conformance_prefix{
    "PDFA1B-ID-CONFORMANCE-PREFIX-001", Metadata, pdfa1_to_4,
    "the PDF/A identification conformance property uses a lexical prefix other than pdfaid", {}, pdfa_clause,
    "The conformance property of the PDF/A identification schema must be written as pdfaid:conformance, the "
    "prefix the standards fix for it, so that simple tools that look for that text find the declaration. Write the "
    "property with the pdfaid prefix."};
// Reported for prefix issue code 6; corr_prefix below uses code 7.
inline constexpr Rule amd_prefix{
    "PDFA1B-ID-AMD-PREFIX-001", Metadata, pdfa1_to_4,
    "the PDF/A identification amd property uses a lexical prefix other than pdfaid", {}, pdfa_clause,
    "The optional amendment property of the PDF/A identification schema must be written as pdfaid:amd, the "
    "prefix the standards fix for the schema. Write the property with the pdfaid prefix, or leave it out."};
// The corr property only exists from PDF/A-2 on.
inline constexpr Rule corr_prefix{
    "PDFA1B-ID-CORR-PREFIX-001", Metadata, pdfa2_to_4,
    "the PDF/A identification corr property uses a lexical prefix other than pdfaid", {},
    "ISO 19005-2 6.6.4; ISO 19005-3 6.6.4; ISO 19005-4 6.7.3",
    "The optional corrigendum property of the PDF/A identification schema must be written as pdfaid:corr, the "
    "prefix the standards fix for the schema. Write the property with the pdfaid prefix, or leave it out."};
// Fails when there is no packet or when the packet has no pdfuaid properties.
inline constexpr Rule pdfua_schema{
    "PDFUA1-ID-SCHEMA-001", Metadata, pdfua1, "XMP does not contain the PDF/UA Identification schema", {},
    "ISO 14289-1 5",
    "A PDF/UA file declares itself as such in its XMP metadata with pdfuaid:part (namespace "
    "http://www.aiim.org/pdfua/ns/id/); without it, assistive technology and archives cannot know the file claims "
    "to be accessible. Export with the producer's PDF/UA setting, which writes it."};
// The message has two forms separated by " | ". The first takes the quoted list of declared parts,
// and the second, which takes no arguments, is used when no part is declared.
inline constexpr Rule pdfua_part{
    "PDFUA1-ID-PART-001", Metadata, pdfua1,
    "XMP declares PDF/UA part values {}, expected exactly one value 1 | XMP has no pdfuaid:part declaration", {},
    "ISO 14289-1 5",
    "The XMP metadata must declare exactly one pdfuaid:part, with the value 1 for PDF/UA-1. Set it to 1 if the file "
    "was made for PDF/UA-1, or check the file against the part it declares."};
// Reported for PDF/UA prefix issue code 3.
inline constexpr Rule pdfua_part_prefix{
    "PDFUA1-ID-PART-PREFIX-001", Metadata, pdfua1,
    "the PDF/UA identification part property uses a lexical prefix other than pdfuaid", {}, "ISO 14289-1 5",
    "The part property of the PDF/UA identification schema must be written as pdfuaid:part, the prefix the "
    "standard fixes for it, so that tools that look for that text find the declaration. Write the property with "
    "the pdfuaid prefix."};
// Reported for PDF/UA prefix issue code 4.
inline constexpr Rule pdfua_amd_prefix{
    "PDFUA1-ID-AMD-PREFIX-001", Metadata, pdfua1,
    "the PDF/UA identification amd property uses a lexical prefix other than pdfuaid", {}, "ISO 14289-1 5",
    "The optional amendment property of the PDF/UA identification schema must be written as pdfuaid:amd, the "
    "prefix the standard fixes for the schema. Write the property with the pdfuaid prefix, or leave it out."};
// Reported for PDF/UA prefix issue code 5.
inline constexpr Rule pdfua_corr_prefix{
    "PDFUA1-ID-CORR-PREFIX-001", Metadata, pdfua1,
    "the PDF/UA identification corr property uses a lexical prefix other than pdfuaid", {}, "ISO 14289-1 5",
    "The optional corrigendum property of the PDF/UA identification schema must be written as pdfuaid:corr, the "
    "prefix the standard fixes for the schema. Write the property with the pdfuaid prefix, or leave it out."};

// The area is built from this list, so a new rule must be added here as well as defined above.
inline constexpr const Rule* table[] = {
    &schema, &part_prefix, &conformance_prefix, &amd_prefix, &corr_prefix, &pdfua_schema, &pdfua_part,
    &pdfua_part_prefix, &pdfua_amd_prefix, &pdfua_corr_prefix,
};
// __FILE__ records this header's path alongside the table.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace identification_rules

// PDF/A path: identification properties written with a prefix other than pdfaid.
void validate_pdfa_identification_prefixes(const RuleInputs& inputs, Failures& failures);
// Reports the schema rule when the packet is absent or has no pdfaid properties.
void validate_identification_schema(const RuleInputs& inputs, Failures& failures);

// PDF/UA-1 path.
void validate_pdfua_identification_schema(const RuleInputs& inputs, Failures& failures);
// Expects exactly one pdfuaid:part whose integer value is 1.
void validate_pdfua_identification_part(const RuleInputs& inputs, Failures& failures);
// Checks PDF/UA prefix code 3; the two validators below check codes 4 and 5.
void validate_pdfua_part_prefix(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_amd_prefix(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_corr_prefix(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
