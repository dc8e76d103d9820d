#pragma once

#include <utility>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Findings of the actions the document can trigger (the catalog's open action and additional
// actions, outline items, pages, annotations, form fields, the JavaScript name tree, and every
// action reached from them through /Next), and of where additional-actions dictionaries occur.
// Each list is in visiting order and holds only what its aggregation reads (add_finding).
struct ActionSummary {
    std::vector<RuleFailure> pdfa1_action_types{};        // /S missing or not permitted by PDF/A-1
    std::vector<RuleFailure> pdfa2_action_types{};        // /S missing or not permitted by PDF/A-2/3
    std::vector<RuleFailure> pdfa4_action_types{};        // /S missing or not permitted by PDF/A-4 and 4f
    std::vector<RuleFailure> pdfa4e_action_types{};       // /S missing or not permitted by PDF/A-4e
    // A document, page or (not Widget) annotation trigger in an additional-actions dictionary.
    std::vector<RuleFailure> lifecycle_triggers{};
    std::vector<RuleFailure> named_actions{};             // Named action with a forbidden /N
    std::vector<RuleFailure> widget_actions{};            // Widget annotation with /A
    std::vector<RuleFailure> widget_additional_actions{};  // Widget annotation with /AA
    std::vector<RuleFailure> field_additional_actions{};  // form field with /AA
    std::vector<RuleFailure> catalog_additional_actions{};
    std::vector<RuleFailure> page_additional_actions{};
    std::vector<RuleFailure> outline_entries{};  // every outline item, for the outline language rule
    // Of the SubmitForm and GoToR actions' /F: a file specification with /EF; one with /EF but
    // without /F or /UF; a direct one with /EF whose /F and /UF are not both non-empty strings.
    std::vector<RuleFailure> embedded_file_specs{};
    std::vector<RuleFailure> file_specs_missing_f_or_uf{};
    std::vector<RuleFailure> direct_file_specs_with_empty_f_or_uf{};
    // Media clips of Rendition actions without /CT, and without a correct /Alt.
    std::vector<RuleFailure> media_clips_without_ct{};
    std::vector<RuleFailure> media_clips_without_alt{};
};

// Appends `finding` unless it cannot change what the list reports. A list is only ever
// aggregated into its first finding, with the object id when every entry agrees with it, so it
// keeps the first finding and the first that differs from it: a document with millions of
// actions or outline items costs two entries per list, and joining lists still aggregates the same.
inline void add_finding(std::vector<RuleFailure>& list, RuleFailure finding) {
    if (list.size() >= 2 || (list.size() == 1 && list.front() == finding)) return;
    list.push_back(std::move(finding));
}

}  // namespace zezav_ivoridovid
