#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/direct_structure_kids.hpp"
#include "zezav_ivoridovid/structure/role_map.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"
#include "zezav_ivoridovid/structure/table_grid.hpp"

namespace zezav_ivoridovid {

// One structure element as the walk meets it.
struct ElementVisit {
    const pdf_reader::Dictionary& element;
    std::optional<PdfObjectId> id;
    std::optional<std::size_t> page;              // where its content is, from 1, when known
    std::string_view written_type;                // its /S as written
    std::optional<std::string_view> type;         // its /S resolved to a standard type
    std::optional<std::string_view> parent_type;  // the parent's resolved type
    bool inherited_language = false;              // an element above it has /Lang
};

// The /Lang of the dictionary under each language-tag grammar, a finding into the list of that
// grammar: for structure elements and for the document catalog, whose /Lang is the default.
void inspect_language_tags(const pdf_reader::Dictionary& dictionary, const pdf_reader::Document& document,
                           const SafetyLimits& limits, std::string_view where, std::optional<PdfObjectId> id,
                           std::optional<std::size_t> page, StructureElementFindings& findings);

// The rules on lists, tables of contents, tables, headings, notes, figures, formulas, forms,
// names and languages, applied to each element in walk order. Headings and Note identifiers
// are judged across the whole walk, so one instance serves one walk.
class ElementInspection {
public:
    ElementInspection(const pdf_reader::Document& document, const RoleMap& role_map,
                      const pdf_reader::Dictionary& struct_tree_root, const SafetyLimits& limits,
                      StructureTreeSummary& summary);

    std::optional<PdfError> inspect(const ElementVisit& visit);
    // After the walk: H elements only count beside numbered headings.
    void finish();

private:
    std::optional<PdfError> inspect_type(const ElementVisit& visit, const std::vector<StructureKid>& kids);
    std::optional<PdfError> inspect_form(const ElementVisit& visit);
    std::optional<PdfError> inspect_alternative_text(const ElementVisit& visit, std::vector<RuleFailure>& list,
                                                     std::string_view message);
    std::optional<PdfError> inspect_note(const ElementVisit& visit);
    void inspect_heading_level(const ElementVisit& visit, int level);
    std::optional<PdfError> inspect_language(const ElementVisit& visit);

    const pdf_reader::Document& document_;
    const RoleMap& role_map_;
    const pdf_reader::Dictionary& struct_tree_root_;
    const SafetyLimits& limits_;
    StructureTreeSummary& summary_;
    StructureElementFindings& findings_;
    GridBudget grid_budget_;

    bool heading_seen_ = false;
    int last_heading_level_ = 0;
    bool numbered_heading_present_ = false;
    // Note identifiers: the first Note that used each, and those already reported as shared.
    std::map<std::string, std::optional<PdfObjectId>, std::less<>> note_ids_;
    std::set<std::string, std::less<>> reported_note_ids_;
    // Notes already judged (the dictionary), so that a Note reached through two parents
    // does not share an identifier with itself.
    std::set<const pdf_reader::Dictionary*> notes_seen_;
};

}  // namespace zezav_ivoridovid
