#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/structure/structure_element_findings.hpp"
#include "zezav_ivoridovid/structure/table_findings.hpp"

namespace zezav_ivoridovid {

// Marked content that belongs to a structure element with a language: the MCID on a page.
struct LanguageMark {
    PdfObjectId page;
    std::int64_t mcid = 0;

    friend auto operator<=>(const LanguageMark&, const LanguageMark&) = default;
};

// The catalog's tagging facts and what the walk of the structure tree found.
struct StructureTreeSummary {
    bool has_mark_info = false;                   // MarkInfo resolves to a dictionary
    bool marked = false;                          // MarkInfo /Marked is true
    bool suspects = false;                        // MarkInfo /Suspects is true
    bool has_viewer_preferences = false;          // ViewerPreferences resolves to a dictionary
    bool display_doc_title = false;               // ViewerPreferences /DisplayDocTitle is true
    bool catalog_has_lang = false;                // /Lang present and not null, of any kind
    bool has_struct_tree_root = false;            // StructTreeRoot present and not null
    bool struct_tree_root_is_dictionary = false;  // and resolves to a dictionary
    bool role_map_cycle = false;
    bool standard_type_remapped = false;
    bool role_map_unresolved = false;  // some /S used in the tree resolves to no standard type

    std::optional<PdfObjectId> catalog_id;
    // Present when the entry is an indirect object that resolves to a dictionary.
    std::optional<PdfObjectId> mark_info_id;
    std::optional<PdfObjectId> viewer_preferences_id;
    std::optional<PdfObjectId> struct_tree_root_id;

    // Structure elements without a /P entry (or with /P null).
    std::vector<RuleFailure> missing_parent;
    // Read by the content interpreter: text in these marked-content sequences has a language.
    std::set<LanguageMark> language_marks;

    StructureElementFindings element_findings;
    TableFindings table_findings;
};

}  // namespace zezav_ivoridovid
