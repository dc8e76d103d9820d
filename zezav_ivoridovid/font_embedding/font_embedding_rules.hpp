#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace font_embedding_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule type{"PDFA1B-FONT-TYPE-001", Conformance, pdfa,
                           "{font} has a missing or invalid /Type instead of /Font"};
inline constexpr Rule base_font{"PDFA1B-FONT-BASEFONT-001", Conformance, pdfa,
                                "{font} has a missing or invalid /BaseFont"};
inline constexpr Rule first_char{"PDFA1B-FONT-FIRSTCHAR-001", Conformance, pdfa,
                                 "{font} has a missing or invalid /FirstChar"};
inline constexpr Rule last_char{"PDFA1B-FONT-LASTCHAR-001", Conformance, pdfa,
                                "{font} has a missing or invalid /LastChar"};
inline constexpr Rule widths{"PDFA1B-FONT-WIDTHS-001", Conformance, pdfa,
                             "{font} has a missing /Widths array or a size different from /LastChar - /FirstChar + 1"};
inline constexpr Rule file_subtype_pdfa1{"PDFA1B-FONT-FILE-SUBTYPE-001", Conformance, pdfa1,
                                         "{font} uses unsupported embedded font subtype /{name}"};
inline constexpr Rule file_subtype{"PDFA1B-FONT-FILE-SUBTYPE-001", Conformance, pdfa2_3,
                                   "{font} uses unsupported embedded font subtype /{name}", "OpenType is supported"};
inline constexpr Rule cid_system_info_pdfa1{
    "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfa1,
    "{font} has incompatible CIDSystemInfo Registry or Ordering values in its CIDFont and CMap"};
inline constexpr Rule cid_system_info{
    "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfa2_3,
    "{font} has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap"};
inline constexpr Rule cid_system_info_pdfua1{
    "PDFUA1-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfua1,
    "{font} has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap"};
inline constexpr Rule cid_to_gid_map_pdfa1{"PDFA1B-CIDTOGIDMAP-001", Conformance, pdfa1,
                                           "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap",
                                           "rendered fonts only"};
inline constexpr Rule cid_to_gid_map{"PDFA1B-CIDTOGIDMAP-001", Conformance, pdfa2_3,
                                     "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap"};
inline constexpr Rule cid_to_gid_map_pdfua1{"PDFUA1-CIDTOGIDMAP-001", Conformance, pdfua1,
                                            "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap"};
inline constexpr Rule cmap_embedding_pdfa1{"PDFA1B-CMAP-EMBEDDING-001", Conformance, pdfa1,
                                           "{font} uses a non-Identity CMap that is not embedded",
                                           "CMap names outside the predefined set"};
inline constexpr Rule cmap_embedding{"PDFA1B-CMAP-EMBEDDING-001", Conformance, pdfa2_3,
                                     "{font} uses a non-Identity CMap that is not embedded",
                                     "CMap names outside the predefined set"};
inline constexpr Rule cmap_embedding_pdfua1{"PDFUA1-CMAP-EMBEDDING-001", Conformance, pdfua1,
                                            "{font} uses a non-Identity CMap that is not embedded",
                                            "CMap names outside the predefined set"};
inline constexpr Rule cmap_wmode{"PDFA1B-CMAP-WMODE-001", Conformance, pdfa,
                                 "{font} has embedded CMap WMode {} but dictionary /WMode {}"};
inline constexpr Rule cmap_wmode_pdfua1{"PDFUA1-CMAP-WMODE-001", Conformance, pdfua1,
                                        "{font} has embedded CMap WMode {} but dictionary /WMode {}"};
inline constexpr Rule cmap_cid_range{"PDFA1B-CMAP-CID-RANGE-001", Conformance, pdfa,
                                     "{font} uses an embedded CMap with a CID greater than 65,535"};
inline constexpr Rule cmap_reference{
    "PDFA1B-CMAP-REFERENCE-001", Conformance, pdfa2_3,
    "{font} references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set"};
inline constexpr Rule cmap_reference_pdfua1{
    "PDFUA1-CMAP-REFERENCE-001", Conformance, pdfua1,
    "{font} references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set"};
inline constexpr Rule cmap_max_cid{"PDFA1B-CMAP-MAX-CID-001", Conformance, pdfa,
                                   "embedded CMap stream {} {} contains a CID greater than 65,535"};
inline constexpr Rule type1_subset_charset{"PDFA1B-TYPE1-SUBSET-CHARSET-001", Conformance, pdfa1,
                                           "{font} is a Type1 subset without a descriptor /CharSet string"};
inline constexpr Rule cid_subset_cidset{
    "PDFA1B-CID-SUBSET-CIDSET-001", Conformance, pdfa, "{font} has a rendered CID absent from its descriptor /CIDSet",
    "PDF/A-1 reports a second failure for a CIDFont subset without a descriptor /CIDSet stream"};
inline constexpr Rule font_embedding{"PDFA1B-FONT-EMBEDDING-001", Conformance, pdfa,
                                     "font program is not embedded for {fonts}"};
inline constexpr Rule font_embedding_pdfua1{"PDFUA1-FONT-EMBEDDING-001", Conformance, pdfua1, "{font}",
                                            "rendered fonts only"};

inline constexpr const Rule* table[] = {
    &type,
    &base_font,
    &first_char,
    &last_char,
    &widths,
    &file_subtype_pdfa1,
    &file_subtype,
    &cid_system_info_pdfa1,
    &cid_system_info,
    &cid_system_info_pdfua1,
    &cid_to_gid_map_pdfa1,
    &cid_to_gid_map,
    &cid_to_gid_map_pdfua1,
    &cmap_embedding_pdfa1,
    &cmap_embedding,
    &cmap_embedding_pdfua1,
    &cmap_wmode,
    &cmap_wmode_pdfua1,
    &cmap_cid_range,
    &cmap_reference,
    &cmap_reference_pdfua1,
    &cmap_max_cid,
    &type1_subset_charset,
    &cid_subset_cidset,
    &font_embedding,
    &font_embedding_pdfua1,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace font_embedding_rules

// The font dictionary, CMap and CID-font rules of the PDF/A path.
void validate_font_dictionaries(const RuleInputs& inputs, Failures& failures);
// The last font rule of the PDF/A path: fonts whose program is not embedded.
void validate_font_embedding(const RuleInputs& inputs, Failures& failures);
// The font rules of PDF/UA-1.
void validate_pdfua_fonts(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
