/*
 * Holds the finding texts as constexpr string_view constants over string literals, so the Rule
 * rows can use them in their constant initialisers. The texts are grouped by subject: lists and
 * contents, forms and notes, headings, names and languages, then tables. Two texts hold a {}
 * placeholder, for the heading level and for the undefined header IDs.
 */
#pragma once

#include <string_view>

// The texts of the element and table findings of the structure walk. The rule rows that report
// them (structure_content_rules.hpp) use the same texts.
namespace zezav_ivoridovid::structure_messages {

// Lists, tables of contents and their placement.
inline constexpr std::string_view toci_parent = "a TOCI structure element is not contained in a TOC structure element";
inline constexpr std::string_view li_parent = "an LI structure element is not contained in an L structure element";
inline constexpr std::string_view lbody_parent =
    "an LBody structure element is not contained in an LI structure element";
// The permitted types named here, TOC, TOCI and Caption, are the same ones that the remediation
// text of the toc_kids row lists.
inline constexpr std::string_view toc_kids = "a TOC structure element contains a child other than TOC, TOCI, or Caption";
// Both caption texts say "after its first child", a first-child-only rule; caption_position below
// accepts the last child as well.
inline constexpr std::string_view toc_caption = "a TOC structure element contains a Caption child after its first child";
inline constexpr std::string_view l_caption = "an L structure element contains a Caption child after its first child";
inline constexpr std::string_view l_kids = "an L structure element contains a child other than L, LI, or Caption";
inline constexpr std::string_view li_kids = "an LI structure element contains a child other than Lbl or LBody";

// Forms, figures, formulas and notes.
inline constexpr std::string_view form_children =
    "a Form structure element without a /Role attribute does not have exactly one OBJR child identifying a Widget "
    "annotation";
// The /Alt must be non-empty, while the /ActualText only has to be a string; the formula text uses
// the same condition.
inline constexpr std::string_view figure_alternative_text =
    "a Figure structure element has neither a non-empty /Alt nor an /ActualText string";
inline constexpr std::string_view formula_alternative_text =
    "a Formula structure element has neither a non-empty /Alt nor an /ActualText string";
inline constexpr std::string_view note_id = "a Note structure element does not contain a non-empty /ID string";
inline constexpr std::string_view note_id_unique = "a Note structure element has an ID shared with another Note";

// Headings. The nesting finding names the level: "heading level H{n} skips an intervening heading level".
inline constexpr std::string_view heading_nesting = "heading level H{} skips an intervening heading level";
// Counts the H children of one element; H1 to H6 children are a different type and are not counted
// here.
inline constexpr std::string_view heading_child_count = "a structure element contains more than one H child";
inline constexpr std::string_view heading_structure =
    "an H structure element is present together with H1-H6 structure elements";

// Names and languages.
inline constexpr std::string_view structure_type_not_utf8 = "a structure element /S name is not valid UTF-8";
// The three language texts name the same three sources, local, inherited and catalog /Lang, and
// differ only in the attribute they name.
inline constexpr std::string_view actual_text_language =
    "a structure element /ActualText string has no local, inherited, or catalog /Lang";
inline constexpr std::string_view alt_text_language =
    "a structure element /Alt string has no local, inherited, or catalog /Lang";
inline constexpr std::string_view e_text_language =
    "a structure element /E string has no local, inherited, or catalog /Lang";

// Tables: placement and children.
inline constexpr std::string_view tr_parent =
    "a TR structure element is not contained in a Table, THead, TBody, or TFoot structure element";
// The THead, TBody and TFoot texts differ only in the element name; each requires a Table parent.
inline constexpr std::string_view thead_parent = "a THead structure element is not contained in a Table structure element";
inline constexpr std::string_view tbody_parent = "a TBody structure element is not contained in a Table structure element";
inline constexpr std::string_view tfoot_parent = "a TFoot structure element is not contained in a Table structure element";
// The TH and TD texts require a TR parent, unlike tr_parent, which accepts a Table or any of its
// row groups.
inline constexpr std::string_view th_parent = "a TH structure element is not contained in a TR structure element";
inline constexpr std::string_view td_parent = "a TD structure element is not contained in a TR structure element";
inline constexpr std::string_view tr_kids = "a TR structure element contains a child other than TH or TD";
inline constexpr std::string_view table_kids =
    "a Table structure element contains a child other than TR, THead, TBody, TFoot, or Caption";
inline constexpr std::string_view thead_kids = "a THead structure element contains a child other than TR";
inline constexpr std::string_view tbody_kids = "a TBody structure element contains a child other than TR";
inline constexpr std::string_view tfoot_kids = "a TFoot structure element contains a child other than TR";
inline constexpr std::string_view caption_count = "a Table structure element contains more than one Caption child";
// Either first or last is accepted, unlike the first-child-only caption texts for TOC and L.
inline constexpr std::string_view caption_position =
    "a Table structure element contains a Caption child that is neither first nor last";
inline constexpr std::string_view thead_count = "a Table structure element contains more than one THead child";
inline constexpr std::string_view tfoot_count = "a Table structure element contains more than one TFoot child";
// These two texts report a missing TBody sibling, not a fault in the TFoot or the THead itself.
inline constexpr std::string_view tfoot_without_tbody =
    "a Table structure element contains a TFoot child but no TBody child";
inline constexpr std::string_view thead_without_tbody =
    "a Table structure element contains a THead child but no TBody child";

// Tables: the grid. The undefined-headers finding lists the ids: "a TD references undefined
// header(s) {ids} and its headers cannot be determined algorithmically".
inline constexpr std::string_view column_row_spans =
    "a Table structure element has columns spanning different numbers of rows";
inline constexpr std::string_view row_column_spans =
    "a Table structure element has rows spanning different numbers of columns";
inline constexpr std::string_view cell_intersection = "a table cell has an intersection with another table cell";
// Used when /Headers is absent altogether; the text below covers a /Headers that names unknown
// IDs.
inline constexpr std::string_view headers_scope =
    "a TD has no /Headers attribute and its headers cannot be determined algorithmically";
// The {} is filled with the undefined IDs, as the group comment above column_row_spans shows.
inline constexpr std::string_view headers_undefined =
    "a TD references undefined header(s) {} and its headers cannot be determined algorithmically";

}  // namespace zezav_ivoridovid::structure_messages
