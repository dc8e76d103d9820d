#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// Rules over the PDF/A and PDF/UA identification schemas of the XMP packet. Each failure names
// the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace identification_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule schema{"PDFA1B-ID-SCHEMA-001", Metadata, pdfa1_to_4,
                             "XMP does not contain the PDF/A Identification schema"};
inline constexpr Rule part_prefix{"PDFA1B-ID-PART-PREFIX-001", Metadata, pdfa1_to_4,
                                  "the PDF/A identification part property uses a lexical prefix other than pdfaid"};
inline constexpr Rule conformance_prefix{
    "PDFA1B-ID-CONFORMANCE-PREFIX-001", Metadata, pdfa1_to_4,
    "the PDF/A identification conformance property uses a lexical prefix other than pdfaid"};
inline constexpr Rule amd_prefix{"PDFA1B-ID-AMD-PREFIX-001", Metadata, pdfa1_to_4,
                                 "the PDF/A identification amd property uses a lexical prefix other than pdfaid"};
// The corr property only exists from PDF/A-2 on.
inline constexpr Rule corr_prefix{"PDFA1B-ID-CORR-PREFIX-001", Metadata, pdfa2_to_4,
                                  "the PDF/A identification corr property uses a lexical prefix other than pdfaid"};
inline constexpr Rule pdfua_schema{"PDFUA1-ID-SCHEMA-001", Metadata, pdfua1,
                                   "XMP does not contain the PDF/UA Identification schema"};
inline constexpr Rule pdfua_part{"PDFUA1-ID-PART-001", Metadata, pdfua1,
                                 "XMP declares PDF/UA part values {}, expected exactly one value 1 | XMP has no "
                                 "pdfuaid:part declaration"};
inline constexpr Rule pdfua_part_prefix{
    "PDFUA1-ID-PART-PREFIX-001", Metadata, pdfua1,
    "the PDF/UA identification part property uses a lexical prefix other than pdfuaid"};
inline constexpr Rule pdfua_amd_prefix{"PDFUA1-ID-AMD-PREFIX-001", Metadata, pdfua1,
                                       "the PDF/UA identification amd property uses a lexical prefix other than pdfuaid"};
inline constexpr Rule pdfua_corr_prefix{
    "PDFUA1-ID-CORR-PREFIX-001", Metadata, pdfua1,
    "the PDF/UA identification corr property uses a lexical prefix other than pdfuaid"};

inline constexpr const Rule* table[] = {
    &schema, &part_prefix, &conformance_prefix, &amd_prefix, &corr_prefix, &pdfua_schema, &pdfua_part,
    &pdfua_part_prefix, &pdfua_amd_prefix, &pdfua_corr_prefix,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace identification_rules

// PDF/A path: identification properties written with a prefix other than pdfaid.
void validate_pdfa_identification_prefixes(const RuleInputs& inputs, Failures& failures);
void validate_identification_schema(const RuleInputs& inputs, Failures& failures);

// PDF/UA-1 path.
void validate_pdfua_identification_schema(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_identification_part(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_part_prefix(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_amd_prefix(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_corr_prefix(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
