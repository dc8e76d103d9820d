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
inline constexpr Rule part{"PDFA1B-ID-PART-001", Metadata, pdfa, declared_values, gating};
// The conformance rule's id depends on the level the profile asks for.
inline constexpr Rule level_a_conformance{"PDFA1A-ID-CONFORMANCE-001", Metadata, level_a, declared_values, gating};
inline constexpr Rule conformance{"PDFA1B-ID-CONFORMANCE-001", Metadata, {PdfA1b, PdfA2b, PdfA2u, PdfA3b, PdfA3u},
                                  declared_values, gating};

inline constexpr const Rule* table[] = {&part, &level_a_conformance, &conformance};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace declared_value_rules

// Exactly one pdfaid:part value, an XMP integer equal to the PDF/A profile's part number.
bool declares_single_matching_part(const XmpMetadata& xmp, ValidationProfile profile);

// Exactly one pdfaid:conformance value, the profile's letter or a level that includes it: "A"
// also meets level U and B, "U" also meets level B.
bool declares_single_matching_conformance(const XmpMetadata& xmp, ValidationProfile profile);

// The PDF/A part and conformance rules; each failure names the catalog's Metadata stream.
void require_single_declared_value(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
