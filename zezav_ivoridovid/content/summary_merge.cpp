/*
 * Joins the summary recorded for later pages onto the one recorded for earlier pages, field by
 * field. Finding lists pass through the retention rule. Resources seen on both sides keep the
 * earlier entry with the later usage folded in. Single first-seen values and labels stay with the
 * earlier side, and flags are ORed. The later summary is taken by value, and its parts are moved
 * from.
 */
#include "zezav_ivoridovid/content/summary_merge.hpp"

#include <cstddef>
#include <map>
#include <set>
#include <utility>

#include "zezav_ivoridovid/content/retained_findings.hpp"

namespace zezav_ivoridovid {
namespace {

// Findings go through append_retained one at a time, so the joined list stays bounded and a
// dropped rule failure is counted on the last kept entry.
void append_findings(std::vector<RuleFailure>& earlier, std::vector<RuleFailure>& later) {
    for (RuleFailure& finding : later) append_retained(earlier, std::move(finding));
}

// A font already used keeps its first entry, label and rendering mode; its text continues.
void append_fonts(std::vector<content_support::FontUse>& earlier, std::vector<content_support::FontUse>& later) {
    // emplace leaves an existing key alone, so a key that repeats in earlier maps to its first
    // position.
    std::map<ResourceKey, std::size_t> index;
    for (std::size_t position = 0; position < earlier.size(); ++position) index.emplace(earlier[position].key, position);
    for (content_support::FontUse& use : later) {
        const auto found = index.find(use.key);
        if (found == index.end()) {
            earlier.push_back(std::move(use));
            continue;
        }
        content_support::FontUse& first = earlier[found->second];
        first.shown_bytes += use.shown_bytes;
        auto run = use.runs.begin();
        // When the later first run has the same context as the earlier last run, the text
        // continued across the page boundary. Its bytes join that run (10 + 5 gives one run of
        // 15), and only the remaining later runs are appended.
        if (run != use.runs.end() && !first.runs.empty() && first.runs.back().same_context(*run)) {
            first.runs.back().bytes += run->bytes;
            ++run;
        }
        first.runs.insert(first.runs.end(), std::make_move_iterator(run), std::make_move_iterator(use.runs.end()));
    }
}

void append_extgstates(std::vector<ExtGStateUse>& earlier, std::vector<ExtGStateUse>& later) {
    std::set<ResourceKey> keys;
    for (const ExtGStateUse& use : earlier) keys.insert(use.key);
    for (ExtGStateUse& use : later) {
        // insert reports whether the key was new, so only the first use of each key is kept,
        // whether it comes from earlier or from within later.
        if (keys.insert(use.key).second) earlier.push_back(std::move(use));
    }
}

void append_xobjects(std::map<ResourceKey, XObjectUse>& earlier, std::map<ResourceKey, XObjectUse>& later) {
    for (auto& [key, use] : later) {
        // try_emplace moves `use` only when it inserts, so when the key already exists `use` is
        // still intact for the flags read below.
        const auto [position, inserted] = earlier.try_emplace(key, std::move(use));
        if (inserted) continue;
        XObjectUse& first = position->second;
        first.used_from_content |= use.used_from_content;
        first.used_as_alternate |= use.used_as_alternate;
        first.used_as_mask |= use.used_as_mask;
        first.used_as_soft_mask |= use.used_as_soft_mask;
        first.used_as_appearance |= use.used_as_appearance;
    }
}

template <typename Label>
void append_labels(std::map<std::string, Label>& earlier, std::map<std::string, Label>& later) {
    // A name that earlier already holds keeps its earlier label, and the cap keeps the smallest
    // names of both maps taken together.
    for (auto& [name, label] : later) insert_first_label(earlier, name, label);
}

void keep_first(std::optional<std::string>& earlier, std::optional<std::string>& later) {
    if (!earlier) earlier = std::move(later);
}

}  // namespace

void append_later_pages(ContentExecutionSummary& earlier, ContentExecutionSummary later) {
    earlier.color_spaces.insert(earlier.color_spaces.end(), std::make_move_iterator(later.color_spaces.begin()),
                                std::make_move_iterator(later.color_spaces.end()));
    append_extgstates(earlier.extgstates, later.extgstates);
    append_fonts(earlier.fonts, later.fonts);
    // Each pointer to member names one list of RuleFailure findings, and all of them are joined by
    // the same retention rule. A list left out here would keep only the earlier pages' findings.
    for (auto list : {&ContentExecutionSummary::graphics_state_nesting, &ContentExecutionSummary::integer_range,
                      &ContentExecutionSummary::real_range, &ContentExecutionSummary::real_range_pdfa2,
                      &ContentExecutionSummary::real_minimum, &ContentExecutionSummary::string_length_pdfa1,
                      &ContentExecutionSummary::string_length_pdfa2, &ContentExecutionSummary::lang_pdfa1,
                      &ContentExecutionSummary::lang_pdfa2, &ContentExecutionSummary::lang_pdfua1,
                      &ContentExecutionSummary::text_without_lang,
                      &ContentExecutionSummary::span_actual_text_without_lang,
                      &ContentExecutionSummary::span_alt_without_lang, &ContentExecutionSummary::span_e_without_lang,
                      &ContentExecutionSummary::artifact_in_tagged, &ContentExecutionSummary::tagged_in_artifact,
                      &ContentExecutionSummary::untagged_content, &ContentExecutionSummary::inherited_resources,
                      &ContentExecutionSummary::icc_cmyk_overprint}) {
        append_findings(earlier.*list, later.*list);
    }
    keep_first(earlier.lzw_inline_image, later.lzw_inline_image);
    keep_first(earlier.non_pdfa2_inline_filter, later.non_pdfa2_inline_filter);
    keep_first(earlier.interpolated_inline_image, later.interpolated_inline_image);
    append_xobjects(earlier.xobjects, later.xobjects);
    for (const auto& [id, use] : later.form_xobjects) {
        // operator[] creates a default total for an id seen only on later pages, so the same
        // addition covers both new and shared ids.
        FormXObjectUse& total = earlier.form_xobjects[id];
        add_uses(total.use_count, use.use_count);
        total.has_mcid |= use.has_mcid;
    }
    append_labels(earlier.nonstandard_rendering_intents, later.nonstandard_rendering_intents);
    append_labels(earlier.undefined_operators, later.undefined_operators);
    earlier.pages_using_transparency.merge(later.pages_using_transparency);
    earlier.content_hex_odd_length |= later.content_hex_odd_length;
    earlier.content_hex_invalid_character |= later.content_hex_invalid_character;
    earlier.painted_with_initial_colour |= later.painted_with_initial_colour;
}

}  // namespace zezav_ivoridovid
