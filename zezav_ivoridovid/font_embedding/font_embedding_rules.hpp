/*
 * Declares the font rules of the validator as compile-time constants, each pairing an identifier,
 * a failure category, a profile set, a message wording, an optional note, clause references and an
 * explanation for the reader of a report. Several checks come in per-profile variants: a PDF/A-1
 * form, a PDF/A-2-to-4 form and a PDF/UA-1 form, which differ in wording, note or clauses. All
 * fifty rules are gathered into one pointer table, and the area constant binds that table to this
 * header's path. Four validation functions, declared after the namespace, read RuleInputs and
 * report into a Failures collection; three serve the PDF/A path and one serves PDF/UA-1.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace font_embedding_rules {
using enum FailureCategory;
using namespace profile_sets;
// Each Rule is built positionally: identifier, category, profile set, message wording, optional
// note ({} when absent), clause references, then the explanation. {font} in the wording stands for
// the offending font. This rule and the next four cite the same clause list and cover all four
// PDF/A parts with a single entry.
inline constexpr Rule type{"PDFA1B-FONT-TYPE-001", Conformance, pdfa1_to_4,
                           "{font} has a missing or invalid /Type instead of /Font", {},
                           "ISO 19005-1 6.3.2; ISO 19005-2 6.2.11.2; ISO 19005-3 6.2.11.2; ISO 19005-4 6.2.10.2",
                           "Every font dictionary must say /Type /Font so that a reader recognises it as a font. PDF/A "
                           "holds fonts to the font rules of PDF, because a font a reader cannot identify may print "
                           "wrongly or not at all. Re-create the file with a producer that writes complete font "
                           "dictionaries."};
// The explanation states the Type 3 exemption, but the wording carries only {font}, so a report
// names the font without saying which kind of font it is.
inline constexpr Rule base_font{"PDFA1B-FONT-BASEFONT-001", Conformance, pdfa1_to_4,
                                "{font} has a missing or invalid /BaseFont", {},
                                "ISO 19005-1 6.3.2; ISO 19005-2 6.2.11.2; ISO 19005-3 6.2.11.2; ISO 19005-4 6.2.10.2",
                                "A font dictionary must name its font in /BaseFont (Type 3 fonts excepted), so that a "
                                "reader can tie it to its font program and a person can tell which font is meant. PDF "
                                "requires the entry and PDF/A keeps that requirement. Re-create the file with a "
                                "producer that writes complete font dictionaries."};
// Paired with last_char: together the two values fix the array length that the widths rule
// expects, and the two entries share the same profile set and clause list.
inline constexpr Rule first_char{"PDFA1B-FONT-FIRSTCHAR-001", Conformance, pdfa1_to_4,
                                 "{font} has a missing or invalid /FirstChar", {},
                                 "ISO 19005-1 6.3.2; ISO 19005-2 6.2.11.2; ISO 19005-3 6.2.11.2; ISO 19005-4 6.2.10.2",
                                 "A simple font (Type 1, TrueType, Type 3) must give /FirstChar, the first character "
                                 "code that its /Widths array describes. Without it the widths cannot be matched to "
                                 "the codes and text may be laid out wrongly. Re-create the file with a producer that "
                                 "writes full font dictionaries, including for the standard fonts."};
// Mirrors first_char for the upper bound. The two wordings differ only in the key they name, so a
// report tells the cases apart by identifier and text.
inline constexpr Rule last_char{"PDFA1B-FONT-LASTCHAR-001", Conformance, pdfa1_to_4,
                                "{font} has a missing or invalid /LastChar", {},
                                "ISO 19005-1 6.3.2; ISO 19005-2 6.2.11.2; ISO 19005-3 6.2.11.2; ISO 19005-4 6.2.10.2",
                                "A simple font (Type 1, TrueType, Type 3) must give /LastChar, the last character code "
                                "that its /Widths array describes. Without it the widths cannot be matched to the "
                                "codes and text may be laid out wrongly. Re-create the file with a producer that "
                                "writes full font dictionaries, including for the standard fonts."};
// The wording gives the expected size as /LastChar - /FirstChar + 1. For /FirstChar 32 and
// /LastChar 126 that is 126 - 32 + 1 = 95 entries, so an array of 94 or 96 entries fails in the
// same way as a missing array.
inline constexpr Rule widths{"PDFA1B-FONT-WIDTHS-001", Conformance, pdfa1_to_4,
                             "{font} has a missing /Widths array or a size different from /LastChar - /FirstChar + 1",
                             {},
                             "ISO 19005-1 6.3.2; ISO 19005-2 6.2.11.2; ISO 19005-3 6.2.11.2; ISO 19005-4 6.2.10.2",
                             "A simple font must carry a /Widths array with one width for each code from /FirstChar to "
                             "/LastChar. The widths fix where each glyph is placed, so a missing or short array leaves "
                             "their positions undefined. Re-create the file with a producer that writes full font "
                             "dictionaries, or correct the array to the widths of the embedded program."};
// This is the PDF/A-1 form of the subtype rule. The wording already writes "/" before {name}, so
// the slot takes the subtype without its slash. It shares its identifier with file_subtype below,
// and the two differ in profile set (pdfa1 versus pdfa2_to_4) and clause.
inline constexpr Rule file_subtype_pdfa1{"PDFA1B-FONT-FILE-SUBTYPE-001", Conformance, pdfa1,
                                         "{font} uses unsupported embedded font subtype /{name}", {},
                                         "ISO 19005-1 6.3.4",
                                         "An embedded font program in a /FontFile3 stream must be of a kind that PDF "
                                         "1.4 knows: /Type1C or /CIDFontType0C. A PDF/A-1 reader need not understand "
                                         "later kinds such as OpenType, so the text could not be rendered. Embed the "
                                         "font as Type 1, TrueType or CFF, or convert the file to PDF/A-2 or later, "
                                         "where OpenType is allowed."};
// Same identifier and wording as file_subtype_pdfa1, but for PDF/A-2 to 4, where the note records
// that OpenType passes. A report shows the same identifier for both, so a change to one wording
// should be weighed against the other.
inline constexpr Rule file_subtype{"PDFA1B-FONT-FILE-SUBTYPE-001", Conformance, pdfa2_to_4,
                                   "{font} uses unsupported embedded font subtype /{name}", "OpenType is supported",
                                   "ISO 19005-2 6.2.11.4.1; ISO 19005-3 6.2.11.4.1; ISO 19005-4 6.2.10.4.1",
                                   "An embedded font program in a /FontFile3 stream must have a /Subtype that PDF "
                                   "defines: /Type1C, /CIDFontType0C or /OpenType. A reader cannot interpret a program "
                                   "of any other kind, so the text would not render. Re-embed the font from a standard "
                                   "font file; most producers do this when fonts are embedded normally."};
// First of three CIDSystemInfo variants. The PDF/A-1 wording names only Registry and Ordering, in
// line with its explanation, which also lets Identity CMaps pass. The later forms add Supplement.
inline constexpr Rule cid_system_info_pdfa1{
    "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfa1,
    "{font} has incompatible CIDSystemInfo Registry or Ordering values in its CIDFont and CMap", {},
    "ISO 19005-1 6.3.3.1",
    "In a Type 0 font, the /Registry and /Ordering in the CIDFont's /CIDSystemInfo must agree with those of the CMap, "
    "or the character collections would not match and codes could select wrong glyphs. Identity CMaps are compatible "
    "with any collection. Re-create the font with a consistent CMap and CIDFont, or use Identity-H or Identity-V."};
// For PDF/A-2 to 4 the explanation makes the /Supplement test one-sided: a CIDFont Supplement of 3
// against a CMap Supplement of 2 conforms, while 1 against 2 does not. This variant keeps the
// PDFA1B- identifier of the PDF/A-1 form.
inline constexpr Rule cid_system_info{
    "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfa2_to_4,
    "{font} has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap", {},
    "ISO 19005-2 6.2.11.3.1; ISO 19005-3 6.2.11.3.1; ISO 19005-4 6.2.10.3.1",
    "In a Type 0 font, the /CIDSystemInfo of the CIDFont and of the CMap must name the same /Registry and /Ordering, "
    "and the CIDFont's /Supplement may not be lower than the CMap's. Otherwise the character collections do not match "
    "and codes can select wrong glyphs. Re-create the font with a consistent CMap and CIDFont, or use Identity-H or "
    "Identity-V."};
// The PDF/UA-1 variant has its own PDFUA1- identifier. Its explanation requires agreement on
// /Supplement as well and states no allowance for a higher CIDFont value, unlike the PDF/A-2 form.
inline constexpr Rule cid_system_info_pdfua1{
    "PDFUA1-TYPE0-CID-SYSTEM-INFO-001", Conformance, pdfua1,
    "{font} has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap", {},
    "ISO 14289-1 7.21.3.1",
    "In a Type 0 font, the /CIDSystemInfo of the CIDFont and of the CMap must agree on /Registry, /Ordering and "
    "/Supplement. When they disagree, codes can select wrong glyphs and assistive technology may read the wrong "
    "characters. Re-create the font with a consistent CMap and CIDFont, or use Identity-H or Identity-V."};
// Of the three CIDToGIDMap rules, only this PDF/A-1 form has a note limiting it to rendered fonts,
// though all three wordings speak of a "used" descendant. Per the explanation, either /Identity or
// a stream counts as valid.
inline constexpr Rule cid_to_gid_map_pdfa1{"PDFA1B-CIDTOGIDMAP-001", Conformance, pdfa1,
                                           "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap",
                                           "rendered fonts only",
                                           "ISO 19005-1 6.3.3.2",
                                           "A CIDFont with a TrueType program (/CIDFontType2) must give a "
                                           "/CIDToGIDMap, either /Identity or a stream, that says which glyph each CID "
                                           "selects. Without it a reader must guess the glyphs. Re-embed the font; "
                                           "producers normally write /CIDToGIDMap /Identity for TrueType-based "
                                           "CIDFonts."};
// Same identifier, wording and explanation as the PDF/A-1 form. It differs only in profile set and
// clauses, and it has no note.
inline constexpr Rule cid_to_gid_map{"PDFA1B-CIDTOGIDMAP-001", Conformance, pdfa2_to_4,
                                     "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap", {},
                                     "ISO 19005-2 6.2.11.3.2; ISO 19005-3 6.2.11.3.2; ISO 19005-4 6.2.10.3.2",
                                     "A CIDFont with a TrueType program (/CIDFontType2) must give a /CIDToGIDMap, "
                                     "either /Identity or a stream, that says which glyph each CID selects. Without it "
                                     "a reader must guess the glyphs. Re-embed the font; producers normally write "
                                     "/CIDToGIDMap /Identity for TrueType-based CIDFonts."};
// The wording is identical to the two PDF/A forms, so only the PDFUA1- identifier tells the reader
// of a report which profile raised the failure.
inline constexpr Rule cid_to_gid_map_pdfua1{"PDFUA1-CIDTOGIDMAP-001", Conformance, pdfua1,
                                            "{font} has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap",
                                            {},
                                            "ISO 14289-1 7.21.3.2",
                                            "A CIDFont with a TrueType program (/CIDFontType2) must give a "
                                            "/CIDToGIDMap, /Identity or a stream, that maps each CID to a glyph, so "
                                            "that every reader shows the same characters. Re-embed the font; producers "
                                            "normally write /CIDToGIDMap /Identity for TrueType-based CIDFonts."};
// All three CMap embedding variants carry the note about CMap names outside the predefined set.
// The wording and explanation speak of non-Identity CMaps, and by the explanation Identity-H and
// Identity-V pass in every variant.
inline constexpr Rule cmap_embedding_pdfa1{"PDFA1B-CMAP-EMBEDDING-001", Conformance, pdfa1,
                                           "{font} uses a non-Identity CMap that is not embedded",
                                           "CMap names outside the predefined set",
                                           "ISO 19005-1 6.3.3.3",
                                           "A Type 0 font whose /Encoding names a CMap other than Identity-H or "
                                           "Identity-V must embed that CMap as a stream, since a reader may not have "
                                           "it and could not turn codes into glyphs. Embed the CMap, or re-create the "
                                           "font with an Identity CMap."};
// The PDF/A-2 to 4 counterpart, identical to the PDF/A-1 entry apart from its profile set and
// clause list.
inline constexpr Rule cmap_embedding{"PDFA1B-CMAP-EMBEDDING-001", Conformance, pdfa2_to_4,
                                     "{font} uses a non-Identity CMap that is not embedded",
                                     "CMap names outside the predefined set",
                                     "ISO 19005-2 6.2.11.3.3; ISO 19005-3 6.2.11.3.3; ISO 19005-4 6.2.10.3.3",
                                     "A Type 0 font whose /Encoding names a CMap other than Identity-H or Identity-V "
                                     "must embed that CMap as a stream, since a reader may not have it and could not "
                                     "turn codes into glyphs. Embed the CMap, or re-create the font with an Identity "
                                     "CMap."};
// The PDF/UA-1 counterpart. Its explanation adds assistive technology to the readers that must
// decode text through the embedded CMap.
inline constexpr Rule cmap_embedding_pdfua1{"PDFUA1-CMAP-EMBEDDING-001", Conformance, pdfua1,
                                            "{font} uses a non-Identity CMap that is not embedded",
                                            "CMap names outside the predefined set",
                                            "ISO 14289-1 7.21.3.3",
                                            "A Type 0 font whose /Encoding names a CMap other than Identity-H or "
                                            "Identity-V must embed it, so that every reader and assistive technology "
                                            "decodes the text the same way. Embed the CMap, or re-create the font with "
                                            "an Identity CMap."};
// One entry spans all four PDF/A parts. The two unnamed slots take, in order, the writing mode
// from the CMap program and the one from the stream dictionary. With 1 in the program and 0 in the
// dictionary, the message reads "embedded CMap WMode 1 but dictionary /WMode 0".
inline constexpr Rule cmap_wmode{"PDFA1B-CMAP-WMODE-001", Conformance, pdfa1_to_4,
                                 "{font} has embedded CMap WMode {} but dictionary /WMode {}", {},
                                 "ISO 19005-1 6.3.3.3; ISO 19005-2 6.2.11.3.3; ISO 19005-3 6.2.11.3.3; "
                                 "ISO 19005-4 6.2.10.3.3",
                                 "An embedded CMap states its writing mode twice, as /WMode in the stream dictionary "
                                 "and inside the CMap program, and the two must agree. When they differ, readers may "
                                 "lay the text out horizontally or vertically at will. Correct the /WMode entry to the "
                                 "value of the CMap program."};
// The PDF/UA-1 counterpart, with the same two slots in the same order: program value first, then
// dictionary value.
inline constexpr Rule cmap_wmode_pdfua1{"PDFUA1-CMAP-WMODE-001", Conformance, pdfua1,
                                        "{font} has embedded CMap WMode {} but dictionary /WMode {}", {},
                                        "ISO 14289-1 7.21.3.3",
                                        "An embedded CMap states its writing mode both as /WMode in its dictionary and "
                                        "inside the CMap program; the two must agree, or readers may lay the text out "
                                        "in different directions. Correct the /WMode entry to the value of the CMap "
                                        "program."};
// Uses the pdfa profile set and cites only parts 1 to 3, while its neighbouring CMap rules also
// cite PDF/A-4. 65,535 is the largest unsigned 16-bit value, so a CID of 65,536 is the first that
// fails.
inline constexpr Rule cmap_cid_range{"PDFA1B-CMAP-CID-RANGE-001", Conformance, pdfa,
                                     "{font} uses an embedded CMap with a CID greater than 65,535", {},
                                     "ISO 19005-1 6.1.12; ISO 19005-2 6.1.13; ISO 19005-3 6.1.13",
                                     "The embedded CMap of a Type 0 font may not map codes to CIDs above 65,535, the "
                                     "highest value PDF readers must support, or text using them may not render. "
                                     "Re-create the font so that its CMap stays within the range, for example by "
                                     "subsetting or with Identity-H."};
// Limited to PDF/A-2 to 4; the table has no PDF/A-1 entry for /UseCMap references. The wording
// names the predefined CMap table of ISO 32000-1 as the set of acceptable targets.
inline constexpr Rule cmap_reference{
    "PDFA1B-CMAP-REFERENCE-001", Conformance, pdfa2_to_4,
    "{font} references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set", {},
    "ISO 19005-2 6.2.11.3.3; ISO 19005-3 6.2.11.3.3; ISO 19005-4 6.2.10.3.3",
    "An embedded CMap may build on another CMap through /UseCMap, but only on one of the predefined CMaps that every "
    "reader knows. A reference to any other CMap may leave codes undecodable. Embed a self-contained CMap, or "
    "re-create the font with an Identity CMap."};
// The PDF/UA-1 counterpart of the /UseCMap rule, with the same wording and no note.
inline constexpr Rule cmap_reference_pdfua1{
    "PDFUA1-CMAP-REFERENCE-001", Conformance, pdfua1,
    "{font} references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set", {},
    "ISO 14289-1 7.21.3.3",
    "An embedded CMap may build on another CMap through /UseCMap only when that CMap is one of the predefined ones "
    "every reader knows; otherwise text may not decode. Embed a self-contained CMap, or re-create the font with an "
    "Identity CMap."};
// The wording carries no {font} and identifies a CMap stream through two unnamed slots instead.
// The rule shares the 65,535 bound and the three-part clause list with cmap_cid_range.
inline constexpr Rule cmap_max_cid{"PDFA1B-CMAP-MAX-CID-001", Conformance, pdfa,
                                   "embedded CMap stream {} {} contains a CID greater than 65,535", {},
                                   "ISO 19005-1 6.1.12; ISO 19005-2 6.1.13; ISO 19005-3 6.1.13",
                                   "An embedded CMap stream may not produce CIDs above 65,535, the highest value PDF "
                                   "readers must support. Every mapping of the CMap program counts, whether text uses "
                                   "it or not. Re-create the CMap or the font so that all CIDs stay within the range."};
// Two wordings are joined by " | ". The first is for a subset with no /CharSet string. Per the
// note, the second is a further failure raised when /CharSet is present but lacks a rendered
// glyph. By the explanations, only PDF/A-1 requires /CharSet on every Type 1 subset.
inline constexpr Rule type1_subset_charset_pdfa1{
    "PDFA1B-TYPE1-SUBSET-CHARSET-001", Conformance, pdfa1,
    "{font} is a Type1 subset without a descriptor /CharSet string | {font} has a rendered Type1 glyph absent from "
    "its descriptor /CharSet",
    "a second failure for a present /CharSet that lacks a rendered glyph",
    "ISO 19005-1 6.3.5",
    "A subset of a Type 1 font must list the glyph names it contains in the font descriptor's /CharSet, and the list "
    "must include every glyph the page uses. The list lets a reader or archivist see what the subset can show. Most "
    "producers write /CharSet when they subset; otherwise embed the full font."};
// For PDF/A-2 to 4, both wordings assume that /CharSet is present. One covers a rendered glyph
// missing from the list, and the other covers a glyph of the embedded program missing from it, so
// the two conditions are reported separately.
inline constexpr Rule type1_subset_charset{
    "PDFA1B-TYPE1-SUBSET-CHARSET-001", Conformance, pdfa2_to_4,
    "{font} has a rendered Type1 glyph absent from its descriptor /CharSet | {font} has a descriptor /CharSet that "
    "omits a glyph from its embedded Type1 program", {},
    "ISO 19005-2 6.2.11.4.2; ISO 19005-3 6.2.11.4.2; ISO 19005-4 6.2.10.4.2",
    "When a Type 1 font descriptor has a /CharSet, it must list every glyph the embedded program defines, and so every "
    "glyph the page shows. A wrong list misleads readers about what the subset contains. Let the producer write "
    "/CharSet from the subset it embeds, or drop the optional entry."};
// One entry serves all four parts. The note confines the second wording, about a missing /CIDSet,
// to PDF/A-1, while the first wording, about a rendered CID absent from /CIDSet, carries no such
// limit.
inline constexpr Rule cid_subset_cidset{
    "PDFA1B-CID-SUBSET-CIDSET-001", Conformance, pdfa1_to_4,
    "{font} has a rendered CID absent from its descriptor /CIDSet | {font} has a CIDFont subset without a descriptor "
    "/CIDSet stream",
    "the second wording under PDF/A-1 only",
    "ISO 19005-1 6.3.5; ISO 19005-2 6.2.11.4.2; ISO 19005-3 6.2.11.4.2; ISO 19005-4 6.2.10.4.2",
    "A CIDFont subset documents the CIDs it contains in a /CIDSet stream of its font descriptor; PDF/A-1 requires the "
    "stream for every subset, and where it is present it must cover every CID the program holds. A wrong or missing "
    "/CIDSet misleads readers about the subset. Let the producer rewrite /CIDSet from the subset, or drop it under "
    "PDF/A-2 and later."};
// The PDF/UA-1 form of the Type 1 /CharSet rule. It keeps only the wording about a glyph of the
// embedded program and has no wording for a missing /CharSet.
inline constexpr Rule type1_charset_pdfua1{
    "PDFUA1-FONT-TYPE1-CHARSET-001", Conformance, pdfua1,
    "{font} has a descriptor /CharSet that omits a glyph from its embedded Type1 program", {},
    "ISO 14289-1 7.21.4.2",
    "When a Type 1 font descriptor has a /CharSet, it must list every glyph of the embedded font program. A wrong list "
    "misleads readers about what the subset can show. Let the producer write /CharSet from the subset it embeds, or "
    "drop the entry."};
// The PDF/UA-1 form of the CIDSet rule. Its single wording speaks of CIDs present in the embedded
// program rather than rendered CIDs, and it has no wording for a missing /CIDSet.
inline constexpr Rule cid_subset_cidset_pdfua1{
    "PDFUA1-CID-SUBSET-CIDSET-001", Conformance, pdfua1,
    "{font} does not identify every CID present in its embedded font program", {},
    "ISO 14289-1 7.21.4.2",
    "When a CIDFont descriptor has a /CIDSet stream, it must mark every CID present in the embedded program. A wrong "
    "/CIDSet misleads readers about what the subset contains. Let the producer rewrite /CIDSet from the subset, or "
    "drop the entry."};
// The PDF/A-1 variant has two wordings. Per the note, the first fails any /Differences, even on a
// standard base encoding. The second reports the number of cmap subtables in the program; its
// trailing slot follows "subtables" with no space, so its filler must bring its own separator.
inline constexpr Rule truetype_nonsymbolic_encoding_pdfa1{
    "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", Conformance, pdfa1,
    "{font} is non-symbolic but lacks an unmodified MacRomanEncoding or WinAnsiEncoding | {font} is non-symbolic but "
    "its embedded TrueType program has {} cmap subtables{}",
    "any /Differences fails; a second failure for an embedded program's cmap subtables",
    "ISO 19005-1 6.3.7",
    "A non-symbolic TrueType font must use /MacRomanEncoding or /WinAnsiEncoding, without /Differences, and its "
    "program must have a cmap subtable to map through. Only then do all readers pick the same glyphs for the codes. "
    "Re-embed the font with a standard encoding, or mark it symbolic if it is a symbol font."};
// From PDF/A-2 on, the cmap-subtable wording moves to truetype_nonsymbolic_cmap, leaving one
// wording here. The note lets /Differences of Adobe or Symbol glyph names over a Microsoft Unicode
// cmap pass, where PDF/A-1 fails every /Differences.
inline constexpr Rule truetype_nonsymbolic_encoding{
    "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", Conformance, pdfa2_to_4,
    "{font} is non-symbolic but lacks an unmodified MacRomanEncoding or WinAnsiEncoding",
    "/Differences of Adobe or Symbol glyph names over a Microsoft Unicode cmap pass",
    "ISO 19005-2 6.2.11.6; ISO 19005-3 6.2.11.6; ISO 19005-4 6.2.10.6",
    "A non-symbolic TrueType font must have /MacRomanEncoding or /WinAnsiEncoding as its encoding; /Differences are "
    "allowed only with glyph names that a Microsoft Unicode cmap can resolve. Only then do all readers pick the same "
    "glyphs for the codes. Re-embed the font with a standard encoding, or mark it symbolic if it is a symbol font."};
// The PDF/UA-1 form joins both conditions, a standard encoding and glyph names resolvable through
// the Adobe Glyph List and a Microsoft Unicode cmap, into one wording with no slot besides {font}.
inline constexpr Rule truetype_nonsymbolic_encoding_pdfua1{
    "PDFUA1-TRUETYPE-NONSYMBOLIC-ENCODING-001", Conformance, pdfua1,
    "{font} is non-symbolic but does not define a correct MacRomanEncoding or WinAnsiEncoding mapping to the Adobe "
    "Glyph List and Microsoft Unicode cmap", {},
    "ISO 14289-1 7.21.6",
    "A non-symbolic TrueType font must use /MacRomanEncoding or /WinAnsiEncoding, with any /Differences naming "
    "standard glyphs that its Microsoft Unicode cmap resolves. Then every reader, and assistive technology, maps codes "
    "to the same glyphs and characters. Re-embed the font with a standard encoding."};
// Split from the encoding rule under its own identifier for PDF/A-2 to 4. The wording equals the
// second wording of the PDF/A-1 encoding rule, including its trailing slot, which has no leading
// space.
inline constexpr Rule truetype_nonsymbolic_cmap{
    "PDFA1B-TRUETYPE-NONSYMBOLIC-CMAP-001", Conformance, pdfa2_to_4,
    "{font} is non-symbolic but its embedded TrueType program has {} cmap subtables{}", {},
    "ISO 19005-2 6.2.11.6; ISO 19005-3 6.2.11.6; ISO 19005-4 6.2.10.6",
    "The program of a non-symbolic TrueType font must have a cmap subtable a reader can use with the font's encoding "
    "(Microsoft Unicode or Macintosh Roman), or readers would choose glyphs differently. Re-embed the font from a "
    "complete TrueType file; most producers keep the cmap when subsetting."};
// The PDF/UA-1 counterpart, with the same two slots as the PDF/A-2-to-4 form.
inline constexpr Rule truetype_nonsymbolic_cmap_pdfua1{
    "PDFUA1-TRUETYPE-NONSYMBOLIC-CMAP-001", Conformance, pdfua1,
    "{font} is non-symbolic but its embedded TrueType program has {} cmap subtables{}", {},
    "ISO 14289-1 7.21.6",
    "The program of a non-symbolic TrueType font must have a cmap subtable usable with its encoding (Microsoft Unicode "
    "or Macintosh Roman), or readers would choose glyphs differently. Re-embed the font from a complete TrueType "
    "file."};
// One entry spans all four PDF/A parts, unlike the non-symbolic encoding rules, which vary by
// part. Any /Encoding entry is the failure, whatever its value.
inline constexpr Rule truetype_symbolic_encoding{"PDFA1B-TRUETYPE-SYMBOLIC-ENCODING-001", Conformance, pdfa1_to_4,
                                                 "{font} is symbolic but specifies an /Encoding", {},
                                                 "ISO 19005-1 6.3.7; ISO 19005-2 6.2.11.6; ISO 19005-3 6.2.11.6; "
                                                 "ISO 19005-4 6.2.10.6",
                                                 "A symbolic TrueType font selects glyphs through its own cmap and "
                                                 "must not have an /Encoding entry in its font dictionary, which "
                                                 "readers could apply in different ways. Remove the /Encoding, or "
                                                 "clear the symbolic flag if the font is an ordinary text font."};
// The PDF/UA-1 counterpart, with the same wording and no note.
inline constexpr Rule truetype_symbolic_encoding_pdfua1{"PDFUA1-TRUETYPE-SYMBOLIC-ENCODING-001", Conformance,
                                                        pdfua1, "{font} is symbolic but specifies an /Encoding", {},
                                                        "ISO 14289-1 7.21.6",
                                                        "A symbolic TrueType font selects glyphs through its own cmap "
                                                        "and must not have an /Encoding entry, which readers could "
                                                        "apply differently. Remove the /Encoding, or clear the "
                                                        "symbolic flag for an ordinary text font."};
// Per the explanation, a program passes with exactly one subtable of any kind, or with several if
// one of them is the (3,0) Microsoft Symbol subtable. With three subtables and no (3,0), the
// message reads "contains 3 cmap subtables and no Microsoft Symbol cmap".
inline constexpr Rule truetype_symbolic_cmap{
    "PDFA1B-TRUETYPE-SYMBOLIC-CMAP-001", Conformance, pdfa1_to_4,
    "{font} is symbolic but its embedded TrueType program contains {} cmap subtables and no Microsoft Symbol cmap", {},
    "ISO 19005-1 6.3.7; ISO 19005-2 6.2.11.6; ISO 19005-3 6.2.11.6; ISO 19005-4 6.2.10.6",
    "The program of a symbolic TrueType font must have exactly one cmap subtable, or a Microsoft Symbol (3,0) subtable "
    "among several, so that every reader maps codes to the same glyphs. Re-embed the font from its original file, "
    "keeping its cmap table."};
// The PDF/UA-1 counterpart, with the same slot and the same pass condition of one subtable or a
// (3,0) among several.
inline constexpr Rule truetype_symbolic_cmap_pdfua1{
    "PDFUA1-TRUETYPE-SYMBOLIC-CMAP-001", Conformance, pdfua1,
    "{font} is symbolic but its embedded TrueType program contains {} cmap subtables and no Microsoft Symbol cmap", {},
    "ISO 14289-1 7.21.6",
    "The program of a symbolic TrueType font must have exactly one cmap subtable, or a Microsoft Symbol (3,0) subtable "
    "among several, so that codes select the same glyphs everywhere. Re-embed the font from its original file, keeping "
    "its cmap table."};
// Although its identifier says TRUETYPE, the note extends the rule to CIDFontType2 and
// CIDFontType0C glyphs. The first slot names the kind of embedded program, and the last two
// describe what was rendered.
inline constexpr Rule truetype_glyph_presence{"PDFA1B-TRUETYPE-GLYPH-PRESENCE-001", Conformance, pdfa1_to_4,
                                              "{font} has no embedded {} glyph for rendered {} {}",
                                              "CIDFontType2 and CIDFontType0C glyphs too",
                                              "ISO 19005-1 6.3.4; ISO 19005-2 6.2.11.4.1; ISO 19005-3 6.2.11.4.1; "
                                              "ISO 19005-4 6.2.10.4.1",
                                              "Every glyph that shown text uses must exist in the embedded TrueType or "
                                              "CFF program of the font. A missing glyph prints as a blank or a "
                                              "substitute, so the page no longer looks as it did. Subset the font from "
                                              "the text actually shown, or embed the whole font."};
// Two wordings: the first for a byte with no glyph in the embedded Type 1 or Type1C program, the
// second for a Type 3 font lacking a /CharProcs entry. Both report a single rendered byte, as
// simple fonts use one-byte codes.
inline constexpr Rule type1_glyph_presence{"PDFA1B-TYPE1-GLYPH-PRESENCE-001", Conformance, pdfa1_to_4,
                                           "{font} has no embedded {} glyph for rendered byte {} | {font} has no "
                                           "Type3 /CharProcs entry for rendered byte {}",
                                           "Type1C glyphs and Type3 glyph procedures too",
                                           "ISO 19005-1 6.3.4; ISO 19005-2 6.2.11.4.1; ISO 19005-3 6.2.11.4.1; "
                                           "ISO 19005-4 6.2.10.4.1",
                                           "Every character code that shown text uses must select a glyph defined in "
                                           "the embedded Type 1 or CFF program, or a /CharProcs procedure of a Type 3 "
                                           "font. A missing glyph prints as a blank or a substitute. Subset the font "
                                           "from the text actually shown, or embed the whole font."};
// PDF/UA-1 merges both glyph-presence rules into one entry. Its first wording matches
// truetype_glyph_presence, and its second matches the Type 3 wording of type1_glyph_presence.
inline constexpr Rule glyph_presence_pdfua1{"PDFUA1-FONT-GLYPH-PRESENCE-001", Conformance, pdfua1,
                                            "{font} has no embedded {} glyph for rendered {} {} | {font} has no "
                                            "Type3 /CharProcs entry for rendered byte {}", {},
                                            "ISO 14289-1 7.21.4.1",
                                            "Every glyph that shown text uses must be defined in the embedded font "
                                            "program, or in /CharProcs for a Type 3 font. A missing glyph shows as a "
                                            "blank or a substitute and the reading no longer matches the page. Subset "
                                            "the font from the text actually shown, or embed the whole font."};
// The five slots give, in order, what was rendered, one width and its source, then the other width
// and its source. Despite TRUETYPE in the identifier, the note covers every kind of font program.
// Only a gap of more than 1 unit fails, so 500 against 501 passes and 500 against 502 fails.
inline constexpr Rule glyph_width{"PDFA1B-TRUETYPE-GLYPH-WIDTH-001", Conformance, pdfa1_to_4,
                                  "{font} has rendered {} width {} in {} but {} in {}",
                                  "every kind of font program; more than 1 unit apart",
                                  "ISO 19005-1 6.3.6; ISO 19005-2 6.2.11.5; ISO 19005-3 6.2.11.5; ISO 19005-4 6.2.10.5",
                                  "The width that the font dictionary gives a glyph (/Widths, /W) must match the width "
                                  "in the embedded font program, within one unit in 1000. When they differ, text is "
                                  "spaced differently from how it was set and may overlap. Regenerate the file so that "
                                  "the widths are taken from the embedded program."};
// The PDF/UA-1 counterpart, with the same five slots, the same tolerance of 1 unit and the same
// coverage of every program kind.
inline constexpr Rule glyph_width_pdfua1{
    "PDFUA1-FONT-GLYPH-WIDTH-001", Conformance, pdfua1, "{font} has rendered {} width {} in {} but {} in {}",
    "every kind of font program; more than 1 unit apart",
    "ISO 14289-1 7.21.5",
    "The width that the font dictionary gives a glyph (/Widths, /W) must match the embedded program's width, within "
    "one unit in 1000, or text is spaced differently from how it was set. Regenerate the file so that the widths are "
    "taken from the embedded program."};
// The wordings of a font whose rendered text has no Unicode value, in the order the inspection names them.
inline constexpr std::string_view unicode_mapping_wordings =
    "{font} does not define a ToUnicode CMap for rendered text | {font} has rendered character codes missing from or "
    "invalid in its ToUnicode CMap | {font} has an unresolved ToUnicode entry | {font} has a ToUnicode entry that is "
    "not a CMap stream | {font} has a malformed ToUnicode CMap";
// The profile set is built by combining unicode_level and pdfa4 with |. The wording is the shared
// constant above, so its five alternatives stay identical to the PDF/UA-1 rule. The note lets
// PDF/A-2 and -3 accept Type1 and Type3 glyph names that have a Unicode value.
inline constexpr Rule unicode_mapping{"PDFA1A-UNICODE-MAPPING-001", Conformance, unicode_level | pdfa4,
                                      unicode_mapping_wordings,
                                      "PDF/A-2 and PDF/A-3 accept Type1 and Type3 glyph names with a Unicode value",
                                      "ISO 19005-1 6.3.8; ISO 19005-2 6.2.11.7.2; ISO 19005-3 6.2.11.7.2; "
                                      "ISO 19005-4 6.2.10.7",
                                      "For conformance levels A and U, every character shown must map to Unicode, "
                                      "through a /ToUnicode CMap or a standard encoding with known glyph names. That "
                                      "is what makes the text searchable, copyable and readable aloud. Most producers "
                                      "write /ToUnicode when asked for PDF/A-1a, -2u or -3u; symbol and custom fonts "
                                      "are the usual cause."};
// Takes its five wordings from the same constant as unicode_mapping, so any edit to
// unicode_mapping_wordings changes both rules at once.
inline constexpr Rule unicode_mapping_pdfua1{"PDFUA1-FONT-UNICODE-MAPPING-001", Conformance, pdfua1,
                                             unicode_mapping_wordings, {},
                                             "ISO 14289-1 7.21.7",
                                             "Every character shown must map to Unicode, through a well-formed "
                                             "/ToUnicode CMap or a standard encoding with known glyph names, so that "
                                             "assistive technology can read the text aloud and users can search and "
                                             "copy it. Have the producer write /ToUnicode CMaps; symbol and custom "
                                             "fonts are the usual cause."};
// The combined set pdfa2_3_unicode | pdfa4 leaves out PDF/A-1. The three rejected values are the
// null character, the byte order mark and its byte-swapped form. The note limits the rule to
// rendered fonts.
inline constexpr Rule unicode_value{"PDFA1B-UNICODE-VALUE-001", Conformance, pdfa2_3_unicode | pdfa4,
                                    "{font} has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE",
                                    "rendered fonts",
                                    "ISO 19005-2 6.2.11.7.2; ISO 19005-3 6.2.11.7.2; ISO 19005-4 6.2.10.7",
                                    "A /ToUnicode CMap must not map a code to U+0000, U+FEFF or U+FFFE, which are not "
                                    "characters and make text unsearchable or unreadable aloud. Correct the CMap so "
                                    "each code maps to the character it shows, or let the producer rebuild it."};
// The PDF/UA-1 counterpart, with the same wording and no note.
inline constexpr Rule unicode_value_pdfua1{"PDFUA1-FONT-UNICODE-VALUE-001", Conformance, pdfua1,
                                           "{font} has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE", {},
                                           "ISO 14289-1 7.21.7",
                                           "A /ToUnicode CMap must not map a code to U+0000, U+FEFF or U+FFFE, which "
                                           "are not characters and leave assistive technology nothing to read. Correct "
                                           "the CMap so each code maps to the character it shows."};
// Limited to the pdfa2a_3a set; the table has no PDF/UA-1 or PDF/A-4 entry for it. The failure
// needs both a Private Use Area mapping and the absence of an enclosing /ActualText, so such text
// inside /ActualText passes.
inline constexpr Rule unicode_private_use{
    "PDFA1A-UNICODE-PUA-ACTUALTEXT-001", Conformance, pdfa2a_3a,
    "{font} maps rendered text to the Unicode Private Use Area without enclosing /ActualText", {},
    "ISO 19005-2 6.2.11.7.3; ISO 19005-3 6.2.11.7.3",
    "Characters of the Unicode Private Use Area have no agreed meaning, so at level A text mapped there must be "
    "enclosed in marked content with /ActualText that gives its real reading. Add /ActualText around such text, or map "
    "the font's glyphs to standard Unicode characters."};
// Covers only pdfa2_to_4; the table holds no PDF/A-1 .notdef rule. Its single slot completes the
// phrase "a rendered ..." in the wording.
inline constexpr Rule notdef{"PDFA1B-NOTDEF-GLYPH-001", Conformance, pdfa2_to_4,
                             "{font} references the .notdef glyph for a rendered {}", {},
                             "ISO 19005-2 6.2.11.8; ISO 19005-3 6.2.11.8; ISO 19005-4 6.2.10.9",
                             "Text may not select the .notdef glyph, which a font shows for a missing character and "
                             "which readers draw differently, as a box, a blank or nothing. It usually means the font "
                             "lacks a character the text needs. Use a font that contains the character, or correct the "
                             "text."};
// By its note, the PDF/UA-1 form also counts invisible text. Its wording has no slot besides
// {font}, so every failure reads the same apart from the font.
inline constexpr Rule notdef_pdfua1{"PDFUA1-NOTDEF-GLYPH-001", Conformance, pdfua1,
                                    "{font} references the .notdef glyph from a PDF/UA-1 text showing operator",
                                    "invisible text too",
                                    "ISO 14289-1 7.21.8",
                                    "Text may not select the .notdef glyph, even when it is invisible: it stands for a "
                                    "missing character and has no meaning for assistive technology. Use a font that "
                                    "contains the character, or correct the text."};
// Uses the {fonts} placeholder, unlike the {font} of the other rules, so one message can name
// several fonts. It is the last PDF/A font rule in the table, matching the validate_font_embedding
// declaration below.
inline constexpr Rule font_embedding{"PDFA1B-FONT-EMBEDDING-001", Conformance, pdfa1_to_4,
                                     "font program is not embedded for {fonts}", {},
                                     "ISO 19005-1 6.3.4; ISO 19005-2 6.2.11.4.1; ISO 19005-3 6.2.11.4.1; "
                                     "ISO 19005-4 6.2.10.4.1",
                                     "Every font used for rendering must have its program embedded (/FontFile, "
                                     "/FontFile2 or /FontFile3), including the standard 14 fonts, so the page looks "
                                     "the same on any system. Embed the fonts; most producers have an 'embed all "
                                     "fonts' option."};
// The PDF/UA-1 wording is only {font}, so the failure text is whatever fills that slot. Its note
// limits the rule to rendered fonts, while the PDF/A entry has no note.
inline constexpr Rule font_embedding_pdfua1{"PDFUA1-FONT-EMBEDDING-001", Conformance, pdfua1, "{font}",
                                            "rendered fonts only",
                                            "ISO 14289-1 7.21.4.1",
                                            "Every font used for rendering must have its program embedded, including "
                                            "the standard 14 fonts, so that the text shows, and is read, the same way "
                                            "everywhere. Embed the fonts; most producers have an 'embed all fonts' "
                                            "option."};

// Holds one pointer to each of the fifty rules above, in declaration order, so a new rule must be
// added here as well. Inline constexpr variables are a single object across translation units, so
// every file that includes this header sees the same addresses.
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
// Inside a header, __FILE__ expands to the header's own path, so the area carries this header's
// path whichever source file includes it.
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
