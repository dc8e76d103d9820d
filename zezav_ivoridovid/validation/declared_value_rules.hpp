#pragma once

#include "zezav_ivoridovid/metadata/xmp_metadata.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace declared_value_rules {
using enum FailureCategory;
using enum ValidationProfile;
using namespace profile_sets;
inline constexpr std::string_view gating = "only for XMP with the PDF/A identification schema";
inline constexpr std::string_view declared_values =
    "XMP declares {} values {}, expected exactly {} | XMP declares no {} value, expected exactly {}";
inline constexpr std::string_view identification_clause = "ISO 19005-1 6.7.11; ISO 19005-2 6.6.4; ISO 19005-3 6.6.4";
inline constexpr std::string_view identification_clause_to_4 =
    "ISO 19005-1 6.7.11; ISO 19005-2 6.6.4; ISO 19005-3 6.6.4; ISO 19005-4 6.7.3";
inline constexpr Rule part{
    "PDFA1B-ID-PART-001", Metadata, pdfa1_to_4, declared_values, gating,
    identification_clause_to_4,
    "The XMP metadata must declare exactly one pdfaid:part, and it must be the part the file is checked against (1, 2 "
    "or 3); an archive relies on it to know which rules the file keeps. Set pdfaid:part to the part the producer "
    "actually wrote the file for, or check the file against the part it declares."};
// The conformance rule's id depends on the level the profile asks for.
inline constexpr Rule level_a_conformance{
    "PDFA1A-ID-CONFORMANCE-001", Metadata, level_a, declared_values, gating,
    identification_clause,
    "For level A (accessible) the XMP metadata must declare exactly one pdfaid:conformance, with the value A. A file "
    "that declares B or U does not claim the tagging and Unicode text level A asks for: have the producer write a "
    "tagged level A file, or check the file against the level it declares."};
inline constexpr Rule conformance{
    "PDFA1B-ID-CONFORMANCE-001", Metadata, {PdfA1b, PdfA2b, PdfA2u, PdfA3b, PdfA3u, PdfA4, PdfA4e, PdfA4f},
    declared_values, gating, identification_clause_to_4,
    "The XMP metadata must declare exactly one pdfaid:conformance whose level includes the one checked: A meets U "
    "and B, U meets B. Set pdfaid:conformance to the level the producer wrote the file for, or check the file "
    "against the level it declares."};

inline constexpr Rule revision{
    "PDFA4-ID-REV-001", Metadata, pdfa4, declared_values, gating, "ISO 19005-4 6.7.3",
    "PDF/A-4 files name the revision year of the standard they follow in one pdfaid:rev property of four digits, "
    "such as 2020. Add the property to the PDF/A identification schema of the document's XMP metadata, next to "
    "pdfaid:part."};

inline constexpr const Rule* table[] = {&part, &level_a_conformance, &conformance, &revision};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace declared_value_rules

// Exactly one pdfaid:part value, an XMP integer equal to the PDF/A profile's part number.
bool declares_single_matching_part(const XmpMetadata& xmp, ValidationProfile profile);

// Exactly one pdfaid:conformance value, the profile's letter or a level that includes it: "A"
// also meets level U and B, "U" also meets level B. PDF/A-4 itself has no letter and wants none.
bool declares_single_matching_conformance(const XmpMetadata& xmp, ValidationProfile profile);

// Exactly one pdfaid:rev value of four digits, as PDF/A-4 requires.
bool declares_single_revision_year(const XmpMetadata& xmp);

// The PDF/A part, conformance and revision rules; each failure names the catalog's Metadata stream.
void require_single_declared_value(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
