/*
 * Defines the PDF/UA-1 checks on the structure tree as compile-time Rule rows, and declares the
 * three validators that report them. Each row gives an identifier, a failure category, the profile
 * set pdfua1, the finding text, an optional applicability note, a clause of ISO 14289-1 and a
 * remediation text for the reader. Most finding texts come from structure_messages through the
 * alias m, so a row and the walk's finding share one constant; the metadata and outline rows write
 * their own text. All rows are gathered in table in the order they are defined, and area pairs
 * that table with this header's path.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"
#include "zezav_ivoridovid/structure/structure_messages.hpp"

namespace zezav_ivoridovid {

// The PDF/UA-1 rules on what the structure tree says: tables, lists, tables of contents,
// headings, notes, figures, formulas, forms and the language of alternate texts. Each reports
// the first finding of its list (aggregated); the row holds that finding's text.
namespace structure_content_rules {
using enum FailureCategory;
using namespace profile_sets;
namespace m = structure_messages;
// Applicability note shared by outline_language and the three alternate-text language rows, which
// all apply only when the catalog has no /Lang. metadata_language writes out a longer note that
// starts with the same words instead of using this constant, so an edit here does not reach it.
inline constexpr std::string_view without_catalog_lang = "only without a catalog /Lang";

// This is the only row filed under Metadata rather than Conformance, and the only row whose
// finding text is written inline rather than taken from structure_messages. Its note limits it
// twice: there must be no catalog /Lang, and the XMP must have a language alternative without
// x-default.
inline constexpr Rule metadata_language{
    "PDFUA1-METADATA-LANGUAGE-001",
    Metadata,
    pdfua1,
    "natural language for document metadata must be determinable from an x-default language alternative or the "
    "catalog /Lang",
    "only without a catalog /Lang, for XMP with a language alternative lacking x-default",
    "ISO 14289-1 7.2",
    "Screen readers must know the language of the title and description held in the XMP metadata. It comes from the "
    "catalog /Lang or, failing that, from an x-default entry in each language alternative such as dc:title. Set the "
    "document language in the catalog /Lang, or give every language alternative an x-default entry."};

// Tables.
inline constexpr Rule tr_parent{"PDFUA1-TR-PARENT-001",
                                Conformance,
                                pdfua1,
                                m::tr_parent,
                                {},
                                "ISO 14289-1 7.2",
                                "A table row (TR) must sit directly in a Table, or in one of its THead, TBody or TFoot "
                                "row groups. Screen readers use this nesting to announce a cell's row and column. Move "
                                "the row into its table, or re-tag the table in the authoring tool or a tag editor."};
// Checks the THead from its parent's side: anything but a direct Table parent fails. thead_kids
// checks the same element from its own side, by what it contains.
inline constexpr Rule thead_parent{
    "PDFUA1-THEAD-PARENT-001",
    Conformance,
    pdfua1,
    m::thead_parent,
    {},
    "ISO 14289-1 7.2",
    "A table header row group (THead) must be a direct child of a Table element. Outside a table, assistive technology "
    "cannot relate its rows to the table's columns and headers. Move the element into its table, or re-tag the table "
    "in the authoring tool or a tag editor."};
// Same test as thead_parent, kept as a separate row so that the reported identifier names TBody.
// For example, a TBody nested in a THead fails, because only a direct Table parent passes.
inline constexpr Rule tbody_parent{
    "PDFUA1-TBODY-PARENT-001",
    Conformance,
    pdfua1,
    m::tbody_parent,
    {},
    "ISO 14289-1 7.2",
    "A table body row group (TBody) must be a direct child of a Table element. Outside a table, assistive technology "
    "cannot relate its rows to the table's columns and headers. Move the element into its table, or re-tag the table "
    "in the authoring tool or a tag editor."};
// Footer counterpart of thead_parent and tbody_parent. A TFoot placed correctly can still fail
// tfoot_without_tbody if its table has no TBody child.
inline constexpr Rule tfoot_parent{
    "PDFUA1-TFOOT-PARENT-001",
    Conformance,
    pdfua1,
    m::tfoot_parent,
    {},
    "ISO 14289-1 7.2",
    "A table footer row group (TFoot) must be a direct child of a Table element. Outside a table, assistive technology "
    "cannot relate its rows to the table's columns and headers. Move the element into its table, or re-tag the table "
    "in the authoring tool or a tag editor."};
// Stricter than tr_parent: a header cell's parent must be TR itself. A TH placed directly in a
// Table or a TBody fails, even though a table encloses it.
inline constexpr Rule th_parent{
    "PDFUA1-TH-PARENT-001",
    Conformance,
    pdfua1,
    m::th_parent,
    {},
    "ISO 14289-1 7.2",
    "A header cell (TH) must be a direct child of a table row (TR); only then does it take part in the table grid from "
    "which data cells get their headers. Move the cell into its row, or re-tag the table."};
// Mirror of th_parent for data cells, with the same direct-parent test. A TD inside a Sect that
// sits inside a TR fails, because its direct parent is the Sect.
inline constexpr Rule td_parent{
    "PDFUA1-TD-PARENT-001",
    Conformance,
    pdfua1,
    m::td_parent,
    {},
    "ISO 14289-1 7.2",
    "A data cell (TD) must be a direct child of a table row (TR); only then can a screen reader tell its row, column "
    "and headers. Move the cell into its row, or re-tag the table."};
// Downward counterpart of th_parent and td_parent. Those flag a cell with the wrong parent, while
// this row flags a row with the wrong child, so a P placed directly in a TR is reported here.
inline constexpr Rule tr_kids{
    "PDFUA1-TR-KIDS-001",
    Conformance,
    pdfua1,
    m::tr_kids,
    {},
    "ISO 14289-1 7.2",
    "A table row may contain only header cells (TH) and data cells (TD). Other elements placed directly in a row break "
    "the cell grid that screen readers navigate. Wrap such content in a TH or TD cell."};
// Caption is allowed as a child, but how many captions there are and where they sit is left to
// caption_count and caption_position. A table with two Captions passes this row and fails
// caption_count.
inline constexpr Rule table_kids{"PDFUA1-TABLE-KIDS-001",
                                 Conformance,
                                 pdfua1,
                                 m::table_kids,
                                 {},
                                 "ISO 14289-1 7.2",
                                 "A Table element may contain only rows (TR), the row groups THead, TBody and TFoot, "
                                 "and a Caption. Paragraphs or other elements directly in a table have no place in its "
                                 "row and column grid. Put such content into a cell or move it out of the table."};
// A Table may hold a Caption, but a THead may hold TR rows only, so a Caption moved into a THead
// fails here.
inline constexpr Rule thead_kids{
    "PDFUA1-THEAD-KIDS-001",
    Conformance,
    pdfua1,
    m::thead_kids,
    {},
    "ISO 14289-1 7.2",
    "A table header row group (THead) may contain only table rows (TR). Cells or other elements placed directly in it "
    "fall outside the row and column grid that screen readers navigate. Wrap the content in TR rows."};
// Same single-type rule as thead_kids. A TD placed directly in a TBody fails here and also fails
// td_parent, because each row judges the pairing from its own side.
inline constexpr Rule tbody_kids{
    "PDFUA1-TBODY-KIDS-001",
    Conformance,
    pdfua1,
    m::tbody_kids,
    {},
    "ISO 14289-1 7.2",
    "A table body row group (TBody) may contain only table rows (TR). Cells or other elements placed directly in it "
    "fall outside the row and column grid that screen readers navigate. Wrap the content in TR rows."};
// Footer version of the row-group child rule. The three group rows differ only in the element they
// name.
inline constexpr Rule tfoot_kids{
    "PDFUA1-TFOOT-KIDS-001",
    Conformance,
    pdfua1,
    m::tfoot_kids,
    {},
    "ISO 14289-1 7.2",
    "A table footer row group (TFoot) may contain only table rows (TR). Cells or other elements placed directly in it "
    "fall outside the row and column grid that screen readers navigate. Wrap the content in TR rows."};
// Counts the Caption children of one Table: zero or one passes, two or more fail. Captions placed
// as first and last child both pass caption_position but still fail this row.
inline constexpr Rule caption_count{
    "PDFUA1-TABLE-CAPTION-COUNT-001",
    Conformance,
    pdfua1,
    m::caption_count,
    {},
    "ISO 14289-1 7.2",
    "A table may have one caption. With a second Caption element a reader cannot tell which text describes the table. "
    "Merge the captions into one, or tag the extra text as an ordinary paragraph outside the table."};
// A caption may be the first or the last child, unlike toc_caption and l_caption, which accept
// only the first. With children Caption, TR, TR the table passes; with TR, Caption, TR the Caption
// is neither first nor last and fails.
inline constexpr Rule caption_position{
    "PDFUA1-TABLE-CAPTION-POSITION-001",
    Conformance,
    pdfua1,
    m::caption_position,
    {},
    "ISO 14289-1 7.2",
    "A table's Caption must be its first or its last child, so that it is read before or after the table rather than "
    "between its rows. Move the Caption element to the start or the end of the table."};
// Counts THead children of one Table; zero or one passes. None of these rows constrains where a
// row group sits among the table's children.
inline constexpr Rule thead_count{
    "PDFUA1-TABLE-THEAD-COUNT-001",
    Conformance,
    pdfua1,
    m::thead_count,
    {},
    "ISO 14289-1 7.2",
    "A table may have at most one header row group (THead); several of them make it unclear which rows are the headers "
    "of the data cells. Put all header rows into a single THead."};
// Footer counterpart of thead_count: a table with zero or one TFoot passes, and one with two or
// more fails.
inline constexpr Rule tfoot_count{"PDFUA1-TABLE-TFOOT-COUNT-001",
                                  Conformance,
                                  pdfua1,
                                  m::tfoot_count,
                                  {},
                                  "ISO 14289-1 7.2",
                                  "A table may have at most one footer row group (TFoot). Put all footer rows into a "
                                  "single TFoot, or tag the extra rows as body rows."};
// Tests the siblings, not the TFoot itself. A Table with a TFoot child and no TBody child fails,
// even when its other rows are direct TR children of the Table.
inline constexpr Rule tfoot_without_tbody{
    "PDFUA1-TABLE-TFOOT-TBODY-001",
    Conformance,
    pdfua1,
    m::tfoot_without_tbody,
    {},
    "ISO 14289-1 7.2",
    "A table that groups its footer rows in TFoot must also group its data rows in TBody, so that footer and body can "
    "be told apart. Wrap the data rows in a TBody element."};
// Same sibling test as tfoot_without_tbody, applied to the header group. THead followed by bare TR
// rows fails, while a table made only of bare TR rows, with no groups at all, is not affected by
// either row.
inline constexpr Rule thead_without_tbody{
    "PDFUA1-TABLE-THEAD-TBODY-001",
    Conformance,
    pdfua1,
    m::thead_without_tbody,
    {},
    "ISO 14289-1 7.2",
    "A table that groups its header rows in THead must also group its data rows in TBody, so that header and body can "
    "be told apart. Wrap the data rows in a TBody element."};
// Column-wise grid check, the counterpart of row_column_spans. For example, if the cells of one
// column add up to three rows once /RowSpan is counted, and the cells of another column add up to
// two, the table fails.
inline constexpr Rule column_row_spans{
    "PDFUA1-TABLE-COLUMN-ROWSPAN-001",
    Conformance,
    pdfua1,
    m::column_row_spans,
    {},
    "ISO 14289-1 7.2",
    "Every column of a table must cover the same number of rows, counting cells that span several rows through their "
    "/RowSpan attribute. A ragged grid means cells are missing or spans are wrong, and screen readers then pair cells "
    "with the wrong headers. Add the missing cells (empty TD elements will do) or correct /RowSpan."};
// Row-wise grid check: each row's cells, each counted by its /ColSpan, must add up to the same
// width. A row holding a TD with /ColSpan 2 plus one plain TD covers three columns, so it fails
// next to rows of two plain cells.
inline constexpr Rule row_column_spans{
    "PDFUA1-TABLE-ROW-COLUMNSPAN-001",
    Conformance,
    pdfua1,
    m::row_column_spans,
    {},
    "ISO 14289-1 7.2",
    "Every row of a table must cover the same number of columns, counting cells that span several columns through "
    "their /ColSpan attribute. A ragged grid means cells are missing or spans are wrong, and screen readers then pair "
    "cells with the wrong headers. Add the missing cells (empty TD elements will do) or correct /ColSpan."};
// Independent of the two total-size rows above. Its finding speaks of one cell intersecting
// another, so it reports overlap rather than a mismatch in size.
inline constexpr Rule cell_intersection{
    "PDFUA1-TABLE-CELL-INTERSECTION-001",
    Conformance,
    pdfua1,
    m::cell_intersection,
    {},
    "ISO 14289-1 7.2",
    "No two table cells may cover the same position of the table grid, which happens when /RowSpan or /ColSpan values "
    "make cells overlap. Overlapping cells leave the table's layout ambiguous for assistive technology. Correct the "
    "span attributes so that every position belongs to exactly one cell."};
// Cites clause 7.5 rather than 7.2. A data cell passes by either route in the text: /Scope on TH
// cells in its row or column, or its own /Headers. The finding applies only when neither is
// present.
inline constexpr Rule headers_scope{
    "PDFUA1-TABLE-HEADERS-SCOPE-001",
    Conformance,
    pdfua1,
    m::headers_scope,
    {},
    "ISO 14289-1 7.5",
    "Every data cell must be tied to its header cells, so that a screen reader can announce them with the cell's "
    "value. The tie comes either from TH cells in the cell's row or column whose /Scope attribute (Row, Column or "
    "Both) says what they head, or from a /Headers attribute on the data cell listing its header cells' IDs; here "
    "neither applies. Set /Scope on the header cells, or add /Headers to the data cells."};
// Fires when /Headers is present but names IDs that match no header cell of the table. The finding
// fills the placeholder in its text with those IDs, so a TD listing h1 and h9 where only h1 exists
// would name h9.
inline constexpr Rule headers_undefined{
    "PDFUA1-TABLE-HEADERS-UNDEFINED-001",
    Conformance,
    pdfua1,
    m::headers_undefined,
    {},
    "ISO 14289-1 7.5",
    "A data cell's /Headers attribute lists the IDs of its header cells, but some of these IDs name no header cell of "
    "the table, so its headers cannot be found. Give each header cell the /ID the data cells refer to, or correct the "
    "/Headers lists."};

// Forms, lists, tables of contents, figures, formulas, notes and headings.
inline constexpr Rule form_children{
    "PDFUA1-FORM-CHILDREN-001",
    Conformance,
    pdfua1,
    m::form_children,
    {},
    "ISO 14289-1 7.18.4",
    "An interactive form field is tagged with a Form element holding exactly one object reference (OBJR) to the "
    "field's Widget annotation, so that assistive technology reaches the field at its place in the reading order. A "
    "Form element with a /Role attribute describes a printed, non-interactive field and is exempt. Re-tag the form so "
    "that each widget has a Form element of its own."};
// Upward placement check for contents entries. toc_kids checks the same pairing downward, so a
// TOCI whose parent is a P fails this row, while a TOC holding a P fails toc_kids.
inline constexpr Rule toci_parent{"PDFUA1-TOCI-PARENT-001",
                                  Conformance,
                                  pdfua1,
                                  m::toci_parent,
                                  {},
                                  "ISO 14289-1 7.2",
                                  "Table of contents entries (TOCI) must sit in a TOC element; on their own they are "
                                  "not recognised as part of a table of contents. Wrap the entries in a TOC element."};
// Upward check for list items. l_kids checks the L from its side, and li_kids covers the LI's own
// children.
inline constexpr Rule li_parent{"PDFUA1-LI-PARENT-001",
                                Conformance,
                                pdfua1,
                                m::li_parent,
                                {},
                                "ISO 14289-1 7.2",
                                "A list item (LI) must be a child of a list (L), so that screen readers can announce "
                                "the list and how many items it has. Wrap the items in an L element; producers do this "
                                "when lists are made with the list feature rather than typed bullets."};
// Completes the L, LI, LBody chain together with li_parent. Lbl has no parent row here; only
// li_kids constrains it, from above.
inline constexpr Rule lbody_parent{"PDFUA1-LBODY-PARENT-001",
                                   Conformance,
                                   pdfua1,
                                   m::lbody_parent,
                                   {},
                                   "ISO 14289-1 7.2",
                                   "The body of a list item (LBody) must sit in a list item (LI), next to its optional "
                                   "label (Lbl). Re-tag the list so that each LBody belongs to an LI."};
// Allows TOC elements nested in a TOC, so a sub-contents TOC inside a TOC passes. Where its
// Caption sits is left to toc_caption.
inline constexpr Rule toc_kids{
    "PDFUA1-TOC-KIDS-001",
    Conformance,
    pdfua1,
    m::toc_kids,
    {},
    "ISO 14289-1 7.2",
    "A table of contents (TOC) may contain only entries (TOCI), nested TOC elements and a Caption. Other elements in "
    "it break navigation through the contents. Wrap such content in TOCI elements or move it out of the TOC."};
// Stricter than caption_position for tables: only the first child may be a Caption, so a Caption
// placed as the last child of a TOC fails here.
inline constexpr Rule toc_caption{"PDFUA1-TOC-CAPTION-001",
                                  Conformance,
                                  pdfua1,
                                  m::toc_caption,
                                  {},
                                  "ISO 14289-1 7.2",
                                  "A table of contents may have a Caption only as its first child, where it introduces "
                                  "the entries. Move the Caption to the start of the TOC element."};
// Same first-child-only rule as toc_caption, applied to lists. A Caption placed between two LI
// items fails.
inline constexpr Rule l_caption{"PDFUA1-L-CAPTION-001",
                                Conformance,
                                pdfua1,
                                m::l_caption,
                                {},
                                "ISO 14289-1 7.2",
                                "A list may have a Caption only as its first child, where it introduces the items. "
                                "Move the Caption to the start of the L element."};
// Allows an L directly inside an L, next to LI and Caption. Anything else, such as a P between the
// items, fails.
inline constexpr Rule l_kids{
    "PDFUA1-L-KIDS-001",
    Conformance,
    pdfua1,
    m::l_kids,
    {},
    "ISO 14289-1 7.2",
    "A list (L) may contain only list items (LI), nested lists (L) and a Caption. Content placed directly in the list "
    "is not counted or announced as an item. Wrap it in LI elements."};
// This row restricts the types of an LI's children and does not count them; the text of
// lbody_parent calls the Lbl optional.
inline constexpr Rule li_kids{"PDFUA1-LI-KIDS-001",
                              Conformance,
                              pdfua1,
                              m::li_kids,
                              {},
                              "ISO 14289-1 7.2",
                              "A list item (LI) may contain only its label (Lbl) and its body (LBody). Put the bullet "
                              "or number into Lbl and the item's text into LBody."};
// Two routes pass: a non-empty /Alt, or any /ActualText string. An empty /Alt with no /ActualText
// fails.
inline constexpr Rule figure_alternative_text{
    "PDFUA1-FIGURE-ALTERNATIVE-TEXT-001",
    Conformance,
    pdfua1,
    m::figure_alternative_text,
    {},
    "ISO 14289-1 7.3",
    "Pictures, charts and other figures must be described in words for readers who cannot see them: each Figure "
    "element needs a non-empty /Alt text, or an /ActualText when the figure shows text. Add alternate text to every "
    "figure in the authoring tool; purely decorative images should be marked as artifacts instead."};
// Same two routes as figure_alternative_text, but it cites clause 7.7. A Formula with an empty
// /Alt and no /ActualText fails.
inline constexpr Rule formula_alternative_text{
    "PDFUA1-FORMULA-ALTERNATIVE-TEXT-001",
    Conformance,
    pdfua1,
    m::formula_alternative_text,
    {},
    "ISO 14289-1 7.7",
    "Formulas are usually drawn as glyphs or graphics that a screen reader cannot read out. Each Formula element needs "
    "a non-empty /Alt, for example the formula in words or in a linear notation, or an /ActualText. Add that text in "
    "the authoring tool or a tag editor."};
// A Note whose /ID is missing or empty fails. Whether IDs repeat is left to note_id_unique.
inline constexpr Rule note_id{
    "PDFUA1-NOTE-ID-001",
    Conformance,
    pdfua1,
    m::note_id,
    {},
    "ISO 14289-1 7.9",
    "Footnotes and endnotes (Note elements) need a non-empty /ID, so that a reference in the text can be tied to its "
    "note. Give every Note element an /ID; producers that tag footnotes usually do so."};
// Compares /ID strings among Note elements only. Its finding speaks of an ID shared with another
// Note, so a Note sharing an ID with a non-Note element falls outside this row.
inline constexpr Rule note_id_unique{"PDFUA1-NOTE-ID-UNIQUE-001",
                                     Conformance,
                                     pdfua1,
                                     m::note_id_unique,
                                     {},
                                     "ISO 14289-1 7.9",
                                     "Each Note element's /ID must be unique among the notes; otherwise a reference "
                                     "may lead to the wrong note. Renumber the duplicate IDs."};
// The finding text holds a placeholder for the heading level, so H1 followed directly by H3 yields
// "heading level H3 skips an intervening heading level". H2 after H1 passes.
inline constexpr Rule heading_nesting{
    "PDFUA1-HEADING-NESTING-001",
    Conformance,
    pdfua1,
    m::heading_nesting,
    {},
    "ISO 14289-1 7.4.2",
    "Numbered headings (H1 to H6) must not skip levels: an H3 may follow an H2 but not an H1 directly. Screen reader "
    "users move through a document by heading level, and a gap suggests a missing section. Apply heading styles in "
    "order in the source document, or re-tag the heading at the intended level."};
// Counts the H children of each element separately. A Sect with two H children fails, while two
// Sects with one H each pass.
inline constexpr Rule heading_child_count{
    "PDFUA1-HEADING-CHILD-COUNT-001",
    Conformance,
    pdfua1,
    m::heading_child_count,
    {},
    "ISO 14289-1 7.4.4",
    "Unnumbered headings (H) take their level from the sections they are nested in, so an element may hold at most one "
    "H. Split the content into sections (Sect) with one heading each, or use numbered headings H1 to H6."};
// The only row whose note concerns headings. By that note it applies only when H1 to H6 are
// present too, so a document that uses H alone is outside it. Its list in StructureElementFindings
// collects the H elements found beside numbered headings.
inline constexpr Rule heading_structure{
    "PDFUA1-HEADING-STRUCTURE-001",
    Conformance,
    pdfua1,
    m::heading_structure,
    "only when H1 to H6 are present as well",
    "ISO 14289-1 7.4.4",
    "A document uses either unnumbered headings (H, nested in sections) or numbered headings (H1 to H6), not both; "
    "mixed, they leave the heading hierarchy undefined. Re-tag the headings consistently, usually as H1 to H6."};

// The language of outline entries (from the outline walk of the action inspection) and of
// alternate texts of structure elements.
inline constexpr Rule outline_language{
    "PDFUA1-OUTLINE-LANGUAGE-001",
    Conformance,
    pdfua1,
                                       "{label} has a title whose language cannot be determined: the catalog has "
                                       "no /Lang",
    without_catalog_lang,
    "ISO 14289-1 7.2",
    "Bookmarks (outline entries) are read aloud by assistive technology, which needs their language to pronounce them. "
    "Outline entries cannot carry a language of their own, so it must come from the catalog /Lang. Set the document "
    "language there; most producers write it from the document's language setting."};
// The three alternate-text language rows share the note, the clause and most of the wording. Each
// names one attribute, /ActualText, /Alt or /E, so a report says which text lacks a language.
inline constexpr Rule actual_text_language{
    "PDFUA1-ACTUAL-TEXT-LANGUAGE-001",
    Conformance,
    pdfua1,
    m::actual_text_language,
    without_catalog_lang,
    "ISO 14289-1 7.2",
    "Replacement text given in /ActualText is read aloud by assistive technology, which needs its language to "
    "pronounce it. The language comes from the element's own /Lang, an enclosing element's /Lang or the catalog /Lang; "
    "here none applies. Setting the document language in the catalog /Lang covers every such text."};
// The text gives the lookup order: the element's own /Lang, then an enclosing element's, then the
// catalog's. A finding means none of the three applies to an /Alt string.
inline constexpr Rule alt_text_language{
    "PDFUA1-ALT-TEXT-LANGUAGE-001",
    Conformance,
    pdfua1,
    m::alt_text_language,
    without_catalog_lang,
    "ISO 14289-1 7.2",
    "Alternate text given in /Alt is read aloud by assistive technology, which needs its language to pronounce it. The "
    "language comes from the element's own /Lang, an enclosing element's /Lang or the catalog /Lang; here none "
    "applies. Setting the document language in the catalog /Lang covers every such text."};
// Same lookup as the two rows above, applied to /E. Unlike outline_language, whose entries carry
// no language of their own, these three can also be satisfied by a /Lang on the element.
inline constexpr Rule e_text_language{
    "PDFUA1-E-TEXT-LANGUAGE-001",
    Conformance,
    pdfua1,
    m::e_text_language,
    without_catalog_lang,
    "ISO 14289-1 7.2",
    "The expansion of an abbreviation given in /E is read aloud by assistive technology, which needs its language to "
    "pronounce it. The language comes from the element's own /Lang, an enclosing element's /Lang or the catalog /Lang; "
    "here none applies. Setting the document language in the catalog /Lang covers every such text."};

// Holds pointers to every row defined above, 43 of them in definition order, rather than copies of
// the rows. A new rule reaches this table only if its pointer is added here.
inline constexpr const Rule* table[] = {
    &metadata_language, &tr_parent, &thead_parent, &tbody_parent, &tfoot_parent, &th_parent, &td_parent, &tr_kids,
    &table_kids, &thead_kids, &tbody_kids, &tfoot_kids, &caption_count, &caption_position, &thead_count,
    &tfoot_count, &tfoot_without_tbody, &thead_without_tbody, &column_row_spans, &row_column_spans,
    &cell_intersection, &headers_scope, &headers_undefined, &form_children, &toci_parent, &li_parent,
    &lbody_parent, &toc_kids, &toc_caption, &l_caption, &l_kids, &li_kids, &figure_alternative_text,
    &formula_alternative_text, &note_id, &note_id_unique, &heading_nesting, &heading_child_count,
    &heading_structure, &outline_language, &actual_text_language, &alt_text_language, &e_text_language,
};
// __FILE__ supplies this header's path at compile time. The area pairs that path with table, whose
// length is part of its array type.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace structure_content_rules

// PDF/UA-1, its own group after the title rule: XMP language alternatives without x-default
// when the catalog names no language.
void validate_pdfua_metadata_language(const RuleInputs& inputs, Failures& failures);
// PDF/UA-1, in the last group: the table rules, then those on forms, lists, tables of contents,
// figures, formulas, notes and headings.
void validate_pdfua_structure_elements(const RuleInputs& inputs, Failures& failures);
// PDF/UA-1, in the last group after the language tags: outline entries and alternate texts
// without a language.
void validate_pdfua_structure_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
