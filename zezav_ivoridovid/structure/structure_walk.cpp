/*
 * Walks the structure tree iteratively with an explicit stack of tasks instead of recursion: run
 * seeds the stack with the root's /K, and step pops or advances one task at a time until the stack
 * is empty. A VisitKid resolves one kid. An array becomes an ArrayEntries task that feeds its
 * entries back one by one. A dictionary with /S is inspected and passes a WalkContext of its
 * standard type, page and inherited language down to its /K; when it is indirect, it stays in
 * path_ until its LeavePath task comes off the stack. Findings accumulate in the shared summary
 * and in ElementInspection, whose finish runs only after a walk without errors.
 */
#include "zezav_ivoridovid/structure/structure_walk.hpp"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/structure/element_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

// What an element hands down to its kids.
struct WalkContext {
    std::optional<std::string_view> parent_type;  // the element's resolved standard type
    std::optional<PdfObjectId> page;              // from the nearest /Pg on the path
    bool inherited_language = false;              // some element on the path has /Lang
};

// A kid still to be walked.
struct VisitKid {
    pdf_reader::Object kid;
    WalkContext context;
    // The root's /K is at depth 0. If it is an array, its entries are at 1. An entry element's /K
    // is at 2, and, if that /K is an array, its entries are at 3.
    std::size_t depth = 0;
};

// The entries of a kids array not yet walked; they are taken one at a time so that the stack
// stays as small as the tree is deep.
struct ArrayEntries {
    pdf_reader::Object array;
    // Index of the next entry to hand out; the task stays on the stack until this reaches the
    // array size.
    std::size_t next = 0;
    WalkContext context;
    std::size_t depth = 0;  // of the entries
};

// An indirect element whose kids are all walked leaves the current path.
struct LeavePath {
    pdf_reader::ObjectId id;
};

using Task = std::variant<VisitKid, ArrayEntries, LeavePath>;

class StructureWalk {
public:
    StructureWalk(const pdf_reader::Document& document, const pdf_reader::Dictionary& struct_tree_root,
                  const RoleMap& role_map, const SafetyLimits& limits, StructureTreeSummary& summary)
        : document_(document),
          role_map_(role_map),
          limits_(limits),
          summary_(summary),
          elements_(document, role_map, struct_tree_root, limits, summary) {}

    // On error, run returns at once, so finish and role_map_unresolved are skipped, and the
    // summary keeps whatever the partial walk wrote.
    std::optional<PdfError> run(const pdf_reader::Object& root_kids) {
        tasks_.push_back(VisitKid{root_kids, {}, 0});
        while (!tasks_.empty()) {
            if (auto error = step()) return error;
        }
        elements_.finish();
        // Computed after the walk from the distinct names as written, so each /S is looked up
        // once; any /S the role map cannot bring to a standard type sets the flag.
        summary_.role_map_unresolved =
            std::any_of(used_types_.begin(), used_types_.end(),
                        [&](const std::string& name) { return !role_map_.resolved_standard_type(name); });
        return std::nullopt;
    }

private:
    std::optional<PdfError> step() {
        Task& top = tasks_.back();
        // An array task is only advanced, not popped, so its remaining entries wait below the kid
        // it hands out and resume once that kid's whole subtree is done.
        if (auto* entries = std::get_if<ArrayEntries>(&top)) {
            const pdf_reader::Array& array = *entries->array.as_array();
            if (entries->next == array.size()) {
                tasks_.pop_back();
                return std::nullopt;
            }
            // The VisitKid is built before push_back because pushing can reallocate tasks_ and
            // leave `entries` dangling.
            VisitKid visit{array[entries->next++], entries->context, entries->depth};
            tasks_.push_back(std::move(visit));
            return std::nullopt;
        }
        // Other tasks are moved out and popped before they run, since running one may push new
        // tasks onto the vector that holds it.
        Task task = std::move(top);
        tasks_.pop_back();
        if (auto* leave = std::get_if<LeavePath>(&task)) {
            path_.erase(leave->id);
            return std::nullopt;
        }
        const auto& visit = std::get<VisitKid>(task);
        return inspect_structure_kids(visit.kid, visit.context, visit.depth);
    }

    std::optional<PdfError> inspect_structure_kids(const pdf_reader::Object& kid, const WalkContext& context,
                                                   std::size_t depth) {
        // Depth is checked before the count, and both are checked before resolving, so nulls,
        // arrays and bare integer kids also use up the object budget; with max_object_count 1000,
        // the 1001st visit fails.
        if (depth > limits_.max_reference_depth) return depth_error();
        if (++visited_kids_ > limits_.max_object_count)
            return PdfError{PdfError::TooManyObjects{visited_kids_, limits_.max_object_count}};

        auto resolved = resolve_optional(document_, kid, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Object& object = *resolved.value();
        if (object.is_array()) {
            tasks_.push_back(ArrayEntries{object, 0, context, depth + 1});
            return std::nullopt;
        }
        const pdf_reader::Dictionary* dictionary = object.as_dictionary();
        // Kids that resolve to something other than an array or a dictionary, such as integer
        // MCIDs in /K, are skipped here; their MCIDs are gathered by record_marked_content_ids
        // instead.
        if (!dictionary) return std::nullopt;

        // MCR dictionaries are recorded only below an element with /Lang; they then also reach
        // inspect_structure_element, which stops at once if they lack /S.
        if (context.inherited_language && dictionary->get("Type").is_name("MCR")) {
            if (auto error = record_marked_content_reference(*dictionary, context)) return error;
        }
        const auto id = kid.as_reference();
        if (id) {
            // An indirect element that is already on the path is its own descendant and is
            // reported as a depth error. An element shared by two parents is never on the path
            // twice at once, so it is simply walked again.
            if (!path_.insert(*id).second) return depth_error();
            tasks_.push_back(LeavePath{*id});  // below the kids the element pushes
        }
        return inspect_structure_element(*dictionary, id ? std::optional(to_pdf_object_id(*id)) : std::nullopt, context,
                                         depth);
    }

    std::optional<PdfError> inspect_structure_element(const pdf_reader::Dictionary& element,
                                                      std::optional<PdfObjectId> id, const WalkContext& context,
                                                      std::size_t depth) {
        // An element whose /S does not resolve to a name is skipped along with its whole subtree,
        // and it adds nothing to missing_parent or to used_types_.
        auto written_type = resolved_name(document_, element, "S", limits_.max_reference_depth);
        if (!written_type) return std::move(written_type).error();
        if (!written_type.value()) return std::nullopt;
        const std::string& type_name = *written_type.value();
        used_types_.insert(type_name);
        if (!contains_key(element, "P"))
            summary_.missing_parent.push_back({std::string(wording(structure_tree_rules::element_parent.message, 0)), id});
        // This is empty when the role map reaches no standard type; the element is still
        // inspected, and its kids then get no parent type.
        const auto type = role_map_.resolved_standard_type(type_name);
        if (auto error = elements_.inspect({element, id, type_name, type, context.parent_type, context.inherited_language}))
            return error;

        // A kid's page comes from the nearest /Pg above it: the parent's page is kept unless this
        // element's /Pg is an indirect reference, and a /Pg written any other way is ignored.
        WalkContext kids_context{type, context.page, context.inherited_language || element.contains("Lang")};
        if (const auto page = element.get("Pg").as_reference()) kids_context.page = to_pdf_object_id(*page);
        // Integer MCIDs are recorded only when both a language and a page are known on the path.
        if (kids_context.inherited_language && kids_context.page) {
            if (auto error = record_marked_content_ids(element, *kids_context.page)) return error;
        }
        // The element's kids go on top of its LeavePath task, so its path entry is removed only
        // after all of them are walked.
        tasks_.push_back(VisitKid{element.get("K"), kids_context, depth + 1});
        return std::nullopt;
    }

    // A marked-content reference: its MCID on its own /Pg, or else on the page of the path.
    std::optional<PdfError> record_marked_content_reference(const pdf_reader::Dictionary& reference,
                                                            const WalkContext& context) {
        auto mcid = resolved_integer(document_, reference, "MCID", limits_.max_reference_depth);
        if (!mcid) return std::move(mcid).error();
        std::optional<PdfObjectId> page = context.page;
        if (const auto own_page = reference.get("Pg").as_reference()) page = to_pdf_object_id(*own_page);
        // Both an MCID and a page are needed; an MCR with /MCID 5 and its own /Pg records MCID 5
        // on that page, not on the page of the path.
        if (mcid.value() && page) summary_.language_marks.insert({*page, *mcid.value()});
        return std::nullopt;
    }

    // The MCIDs written in an element's /K: a single integer or the integers of an array.
    std::optional<PdfError> record_marked_content_ids(const pdf_reader::Dictionary& element, PdfObjectId page) {
        // Only /K itself is resolved; array entries are read as written, so an indirect integer
        // inside the array is not recorded.
        auto kids = resolve_optional(document_, element.get("K"), limits_.max_reference_depth);
        if (!kids) return std::move(kids).error();
        if (!kids.value()) return std::nullopt;
        if (const auto mcid = kids.value()->as_integer()) summary_.language_marks.insert({page, *mcid});
        if (const pdf_reader::Array* array = kids.value()->as_array()) {
            for (const pdf_reader::Object& entry : *array) {
                if (const auto mcid = entry.as_integer()) summary_.language_marks.insert({page, *mcid});
            }
        }
        return std::nullopt;
    }

    PdfError depth_error() const { return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}}; }

    const pdf_reader::Document& document_;
    const RoleMap& role_map_;
    const SafetyLimits& limits_;
    StructureTreeSummary& summary_;
    std::vector<Task> tasks_;
    // Only indirect elements are tracked, since only they can be reached again.
    std::set<pdf_reader::ObjectId> path_;  // indirect elements on the current path
    std::set<std::string> used_types_;     // /S names as written
    // Counts every visit across the whole walk, so an element reached through several parents
    // counts once for each visit.
    std::size_t visited_kids_ = 0;
    // Receives each inspected element in walk order and is finished once, at the end of a
    // successful run.
    ElementInspection elements_;
};

}  // namespace

std::optional<PdfError> walk_structure_tree(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& struct_tree_root, const RoleMap& role_map,
                                            const SafetyLimits& limits, StructureTreeSummary& summary) {
    // The root's /K is the first task; the root dictionary itself is only handed to
    // ElementInspection and is never inspected as an element.
    return StructureWalk(document, struct_tree_root, role_map, limits, summary).run(struct_tree_root.get("K"));
}

}  // namespace zezav_ivoridovid
