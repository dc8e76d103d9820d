#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace font_embedding_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule type{"PDFA1B-FONT-TYPE-001", Conformance, pdfa1_to_4,
                           "{font} has a missing or invalid /Type instead of /Font"};
inline constexpr Rule base_font{"PDFA1B-FONT-BASEFONT-001", Conformance, pdfa1_to_4,
                                "{font} has a missing or invalid /BaseFont"};
inline constexpr Rule first_char{"PDFA1B-FONT-FIRSTCHAR-001", Conformance, pdfa1_to_4,
                                 "{font} has a missing or invalid /FirstChar"};
inline constexpr Rule last_char{"PDFA1B-FONT-LASTCHAR-001", Conformance, pdfa1_to_4,
                                "{font} has a missing or invalid /LastChar"};
inline constexpr Rule widths{"PDFA1B-FONT-WIDTHS-001", Conformance, pdfa1_to_4,
                             "{font} has a missing /Widths array or a size different from /LastChar - /FirstChar + 1"};
inline constexpr Rule file_subtype_pdfa1{"PDFA1B-FONT-FILE-SUBTYPE-001", Conformance, pdfa1,
                                         "{font} uses unsupported embedded font subtype /{name}"};
inline constexpr Rule file_subtype{"PDFA1B-FONT-FILE-SUBTYPE-001", Conformance, pdfa2_to_4,
                                   "{font} uses unsupported embedded font subtype /{name}", "OpenType is supported"};
inline constexpr Rule cid_system_info_pdfa1{
    "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfa1,
    "{font} has incompatible CIDSystemInfo Registry or Ordering values in its CIDFont and CMap"};
inline constexpr Rule cid_system_info{
    "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfa2_to_4,
    "{font} has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap"};
inline constexpr Rule cid_system_info_pdfua1{
    "PDFUA1-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfua1,
    "{font} has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap"};
inline constexpr Rule cid_to_gid_map_pdfa1{"PDFA1B-CIDTOGIDMAP-001", Conformance, pdfa1,
                                           "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap",
                                           "rendered fonts only"};
inline constexpr Rule cid_to_gid_map{"PDFA1B-CIDTOGIDMAP-001", Conformance, pdfa2_to_4,
                                     "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap"};
inline constexpr Rule cid_to_gid_map_pdfua1{"PDFUA1-CIDTOGIDMAP-001", Conformance, pdfua1,
                                            "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap"};
inline constexpr Rule cmap_embedding_pdfa1{"PDFA1B-CMAP-EMBEDDING-001", Conformance, pdfa1,
                                           "{font} uses a non-Identity CMap that is not embedded",
                                           "CMap names outside the predefined set"};
inline constexpr Rule cmap_embedding{"PDFA1B-CMAP-EMBEDDING-001", Conformance, pdfa2_to_4,
                                     "{font} uses a non-Identity CMap that is not embedded",
                                     "CMap names outside the predefined set"};
inline constexpr Rule cmap_embedding_pdfua1{"PDFUA1-CMAP-EMBEDDING-001", Conformance, pdfua1,
                                            "{font} uses a non-Identity CMap that is not embedded",
                                            "CMap names outside the predefined set"};
inline constexpr Rule cmap_wmode{"PDFA1B-CMAP-WMODE-001", Conformance, pdfa1_to_4,
                                 "{font} has embedded CMap WMode {} but dictionary /WMode {}"};
inline constexpr Rule cmap_wmode_pdfua1{"PDFUA1-CMAP-WMODE-001", Conformance, pdfua1,
                                        "{font} has embedded CMap WMode {} but dictionary /WMode {}"};
inline constexpr Rule cmap_cid_range{"PDFA1B-CMAP-CID-RANGE-001", Conformance, pdfa,
                                     "{font} uses an embedded CMap with a CID greater than 65,535"};
inline constexpr Rule cmap_reference{
    "PDFA1B-CMAP-REFERENCE-001", Conformance, pdfa2_to_4,
    "{font} references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set"};
inline constexpr Rule cmap_reference_pdfua1{
    "PDFUA1-CMAP-REFERENCE-001", Conformance, pdfua1,
    "{font} references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set"};
inline constexpr Rule cmap_max_cid{"PDFA1B-CMAP-MAX-CID-001", Conformance, pdfa,
                                   "embedded CMap stream {} {} contains a CID greater than 65,535"};
inline constexpr Rule type1_subset_charset_pdfa1{
    "PDFA1B-TYPE1-SUBSET-CHARSET-001", Conformance, pdfa1,
    "{font} is a Type1 subset without a descriptor /CharSet string | {font} has a rendered Type1 glyph absent from "
    "its descriptor /CharSet",
    "a second failure for a present /CharSet that lacks a rendered glyph"};
inline constexpr Rule type1_subset_charset{
    "PDFA1B-TYPE1-SUBSET-CHARSET-001", Conformance, pdfa2_to_4,
    "{font} has a rendered Type1 glyph absent from its descriptor /CharSet | {font} has a descriptor /CharSet that "
    "omits a glyph from its embedded Type1 program"};
inline constexpr Rule cid_subset_cidset{
    "PDFA1B-CID-SUBSET-CIDSET-001", Conformance, pdfa1_to_4,
    "{font} has a rendered CID absent from its descriptor /CIDSet | {font} has a CIDFont subset without a descriptor "
    "/CIDSet stream",
    "the second wording under PDF/A-1 only"};
inline constexpr Rule type1_charset_pdfua1{
    "PDFUA1-FONT-TYPE1-CHARSET-001", Conformance, pdfua1,
    "{font} has a descriptor /CharSet that omits a glyph from its embedded Type1 program"};
inline constexpr Rule cid_subset_cidset_pdfua1{"PDFUA1-CID-SUBSET-CIDSET-001", Conformance, pdfua1,
                                               "{font} does not identify every CID present in its embedded font program"};
inline constexpr Rule truetype_nonsymbolic_encoding_pdfa1{
    "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", Conformance, pdfa1,
    "{font} is non-symbolic but lacks an unmodified MacRomanEncoding or WinAnsiEncoding | {font} is non-symbolic but "
    "its embedded TrueType program has {} cmap subtables{}",
    "any /Differences fails; a second failure for an embedded program's cmap subtables"};
inline constexpr Rule truetype_nonsymbolic_encoding{
    "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", Conformance, pdfa2_to_4,
    "{font} is non-symbolic but lacks an unmodified MacRomanEncoding or WinAnsiEncoding",
    "/Differences of Adobe or Symbol glyph names over a Microsoft Unicode cmap pass"};
inline constexpr Rule truetype_nonsymbolic_encoding_pdfua1{
    "PDFUA1-TRUETYPE-NONSYMBOLIC-ENCODING-001", Conformance, pdfua1,
    "{font} is non-symbolic but does not define a correct MacRomanEncoding or WinAnsiEncoding mapping to the Adobe "
    "Glyph List and Microsoft Unicode cmap"};
inline constexpr Rule truetype_nonsymbolic_cmap{
    "PDFA1B-TRUETYPE-NONSYMBOLIC-CMAP-001", Conformance, pdfa2_to_4,
    "{font} is non-symbolic but its embedded TrueType program has {} cmap subtables{}"};
inline constexpr Rule truetype_nonsymbolic_cmap_pdfua1{
    "PDFUA1-TRUETYPE-NONSYMBOLIC-CMAP-001", Conformance, pdfua1,
    "{font} is non-symbolic but its embedded TrueType program has {} cmap subtables{}"};
inline constexpr Rule truetype_symbolic_encoding{"PDFA1B-TRUETYPE-SYMBOLIC-ENCODING-001", Conformance, pdfa1_to_4,
                                                 "{font} is symbolic but specifies an /Encoding"};
inline constexpr Rule truetype_symbolic_encoding_pdfua1{"PDFUA1-TRUETYPE-SYMBOLIC-ENCODING-001", Conformance,
                                                        pdfua1, "{font} is symbolic but specifies an /Encoding"};
inline constexpr Rule truetype_symbolic_cmap{
    "PDFA1B-TRUETYPE-SYMBOLIC-CMAP-001", Conformance, pdfa1_to_4,
    "{font} is symbolic but its embedded TrueType program contains {} cmap subtables and no Microsoft Symbol cmap"};
inline constexpr Rule truetype_symbolic_cmap_pdfua1{
    "PDFUA1-TRUETYPE-SYMBOLIC-CMAP-001", Conformance, pdfua1,
    "{font} is symbolic but its embedded TrueType program contains {} cmap subtables and no Microsoft Symbol cmap"};
inline constexpr Rule truetype_glyph_presence{"PDFA1B-TRUETYPE-GLYPH-PRESENCE-001", Conformance, pdfa1_to_4,
                                              "{font} has no embedded {} glyph for rendered {} {}",
                                              "CIDFontType2 and CIDFontType0C glyphs too"};
inline constexpr Rule type1_glyph_presence{"PDFA1B-TYPE1-GLYPH-PRESENCE-001", Conformance, pdfa1_to_4,
                                           "{font} has no embedded {} glyph for rendered byte {} | {font} has no "
                                           "Type3 /CharProcs entry for rendered byte {}",
                                           "Type1C glyphs and Type3 glyph procedures too"};
inline constexpr Rule glyph_presence_pdfua1{"PDFUA1-FONT-GLYPH-PRESENCE-001", Conformance, pdfua1,
                                            "{font} has no embedded {} glyph for rendered {} {} | {font} has no "
                                            "Type3 /CharProcs entry for rendered byte {}"};
inline constexpr Rule glyph_width{"PDFA1B-TRUETYPE-GLYPH-WIDTH-001", Conformance, pdfa1_to_4,
                                  "{font} has rendered {} width {} in {} but {} in {}",
                                  "every kind of font program; more than 1 unit apart"};
inline constexpr Rule glyph_width_pdfua1{
    "PDFUA1-FONT-GLYPH-WIDTH-001", Conformance, pdfua1, "{font} has rendered {} width {} in {} but {} in {}",
    "every kind of font program; more than 1 unit apart"};
// The wordings of a font whose rendered text has no Unicode value, in the order the inspection names them.
inline constexpr std::string_view unicode_mapping_wordings =
    "{font} does not define a ToUnicode CMap for rendered text | {font} has rendered character codes missing from or "
    "invalid in its ToUnicode CMap | {font} has an unresolved ToUnicode entry | {font} has a ToUnicode entry that is "
    "not a CMap stream | {font} has a malformed ToUnicode CMap";
inline constexpr Rule unicode_mapping{"PDFA1A-UNICODE-MAPPING-001", Conformance, unicode_level | pdfa4,
                                      unicode_mapping_wordings,
                                      "PDF/A-2, PDF/A-3 and PDF/A-4 accept Type1 and Type3 glyph names with a Unicode value"};
inline constexpr Rule unicode_mapping_pdfua1{"PDFUA1-FONT-UNICODE-MAPPING-001", Conformance, pdfua1,
                                             unicode_mapping_wordings};
inline constexpr Rule unicode_value{"PDFA1B-UNICODE-VALUE-001", Conformance, pdfa2_3_unicode | pdfa4,
                                    "{font} has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE",
                                    "rendered fonts"};
inline constexpr Rule unicode_value_pdfua1{"PDFUA1-FONT-UNICODE-VALUE-001", Conformance, pdfua1,
                                           "{font} has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE"};
inline constexpr Rule unicode_private_use{
    "PDFA1A-UNICODE-PUA-ACTUALTEXT-001", Conformance, pdfa2a_3a,
    "{font} maps rendered text to the Unicode Private Use Area without enclosing /ActualText"};
inline constexpr Rule notdef{"PDFA1B-NOTDEF-GLYPH-001", Conformance, pdfa2_to_4,
                             "{font} references the .notdef glyph for a rendered {}"};
inline constexpr Rule notdef_pdfua1{"PDFUA1-NOTDEF-GLYPH-001", Conformance, pdfua1,
                                    "{font} references the .notdef glyph from a PDF/UA-1 text showing operator",
                                    "invisible text too"};
inline constexpr Rule font_embedding{"PDFA1B-FONT-EMBEDDING-001", Conformance, pdfa1_to_4,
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
    &type1_subset_charset_pdfa1,
    &type1_subset_charset,
    &cid_subset_cidset,
    &type1_charset_pdfua1,
    &cid_subset_cidset_pdfua1,
    &truetype_nonsymbolic_encoding_pdfa1,
    &truetype_nonsymbolic_encoding,
    &truetype_nonsymbolic_encoding_pdfua1,
    &truetype_nonsymbolic_cmap,
    &truetype_nonsymbolic_cmap_pdfua1,
    &truetype_symbolic_encoding,
    &truetype_symbolic_encoding_pdfua1,
    &truetype_symbolic_cmap,
    &truetype_symbolic_cmap_pdfua1,
    &truetype_glyph_presence,
    &type1_glyph_presence,
    &glyph_presence_pdfua1,
    &glyph_width,
    &glyph_width_pdfua1,
    &unicode_mapping,
    &unicode_mapping_pdfua1,
    &unicode_value,
    &unicode_value_pdfua1,
    &unicode_private_use,
    &notdef,
    &notdef_pdfua1,
    &font_embedding,
    &font_embedding_pdfua1,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace font_embedding_rules

// The font dictionary, CMap and CID-font rules of the PDF/A path.
void validate_font_dictionaries(const RuleInputs& inputs, Failures& failures);
// The Unicode mapping, Unicode value, Private Use Area and .notdef rules of the PDF/A path.
void validate_font_unicode(const RuleInputs& inputs, Failures& failures);
// The last font rule of the PDF/A path: fonts whose program is not embedded.
void validate_font_embedding(const RuleInputs& inputs, Failures& failures);
// The font rules of PDF/UA-1.
void validate_pdfua_fonts(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
