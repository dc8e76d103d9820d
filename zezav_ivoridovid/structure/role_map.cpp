/*
 * Builds a role map's answers once, on construction. The constructor copies each mapping into
 * entries_ and notes whether a standard type is mapped to another name. resolve_chains then gives
 * each non-standard name the standard type its chain reaches, and find_cycle sets has_cycle_. read
 * builds the mapping from a document's StructTreeRoot. After construction lookups only read the
 * stored results.
 */
#include "zezav_ivoridovid/structure/role_map.hpp"

#include <set>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/structure/standard_structure_types.hpp"

namespace zezav_ivoridovid {

RoleMap::RoleMap(const RoleMapping& mapping) {
    for (const auto& [name, target] : mapping) {
        entries_.emplace(name, Entry{target, std::nullopt});
        // {/P /P} does not count as a remap; {/P /Span} does.
        if (is_standard_structure_type(name) && target != name) remaps_standard_type_ = true;
    }
    // Both passes run after every entry is in, since a chain may lead to any entry.
    resolve_chains();
    find_cycle();
}

Result<RoleMap, PdfError> RoleMap::read(const pdf_reader::Document& document,
                                        const pdf_reader::Dictionary& struct_tree_root, const SafetyLimits& limits) {
    const pdf_reader::Object* value = struct_tree_root.find("RoleMap");
    // A missing or non-dictionary /RoleMap gives an empty map, which resolves only standard names.
    if (!value) return RoleMap();
    auto resolved = resolve_optional(document, *value, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    const pdf_reader::Dictionary* role_map = resolved.value() ? resolved.value()->as_dictionary() : nullptr;
    if (!role_map) return RoleMap();

    RoleMapping mapping;
    std::size_t examined = 0;
    for (const auto& entry : *role_map) {
        // The entry limit is checked before the increment, so max_object_count 2 reads exactly two
        // entries.
        if (examined++ == limits.max_object_count) break;
        auto target = resolve_optional(document, entry.value, limits.max_reference_depth);
        if (!target) return std::move(target).error();
        // Values that resolve to null or to anything but a name are dropped without error.
        if (!target.value()) continue;
        if (const std::string* name = target.value()->as_name()) mapping.emplace(entry.key, *name);
    }
    return RoleMap(mapping);
}

std::optional<std::string_view> RoleMap::resolved_standard_type(std::string_view name) const {
    // Standard names answer first, so a mapping of a standard type never changes what it resolves
    // to here.
    if (auto standard = standard_structure_type(name)) return standard;
    const auto entry = entries_.find(name);
    // Unmapped names, and names whose chain ends unmapped or in a circle, give none.
    return entry == entries_.end() ? std::nullopt : entry->second.resolved;
}

// Walks each chain once, stopping at a standard type, an unmapped name, a name already worked
// out, or a name seen earlier on the same chain; every name passed gets the chain's result.
void RoleMap::resolve_chains() {
    std::set<std::string_view> worked_out;
    for (const auto& [start, start_entry] : entries_) {
        // Standard types as keys are skipped; their lookups never reach entries_.
        if (is_standard_structure_type(start) || worked_out.contains(start)) continue;
        std::vector<std::string_view> chain;
        std::set<std::string_view> on_chain;
        std::optional<std::string_view> result;
        std::string_view current = start;
        while (true) {
            // With {MyPara -> Para2, Para2 -> P} both names are pushed, P is standard, and both
            // get P.
            if (auto standard = standard_structure_type(current)) {
                result = standard;
                break;
            }
            const auto entry = entries_.find(current);
            if (entry == entries_.end()) break;
            // A name resolved by an earlier chain lends its result, so each entry is walked only
            // once overall.
            if (worked_out.contains(current)) {
                result = entry->second.resolved;
                break;
            }
            // With {A -> B, B -> A}, A and B are pushed, A repeats, and both are left with none.
            if (!on_chain.insert(current).second) break;  // a circle
            chain.push_back(entry->first);
            current = entry->second.target;
        }
        for (const std::string_view name : chain) {
            entries_.find(name)->second.resolved = result;
            worked_out.insert(name);
        }
    }
}

// Marks names on the chain being followed, then as finished; coming back to a name of the
// current chain is a circle, while reaching a finished one ends the chain.
void RoleMap::find_cycle() {
    enum class Mark { on_chain, finished };
    std::map<std::string_view, Mark> marks;
    for (const auto& [start, start_entry] : entries_) {
        std::vector<std::string_view> chain;
        std::string_view current = start;
        while (true) {
            // With {P -> P}, P is marked on the chain, its target P is found still marked, and a
            // cycle is recorded.
            if (const auto mark = marks.find(current); mark != marks.end()) {
                if (mark->second == Mark::on_chain) has_cycle_ = true;
                break;
            }
            const auto entry = entries_.find(current);
            if (entry == entries_.end()) break;
            marks.emplace(entry->first, Mark::on_chain);
            chain.push_back(entry->first);
            current = entry->second.target;
        }
        // Nothing can clear the flag, so the search ends at the first circle.
        if (has_cycle_) return;
        // Finished names end later chains at once without counting as a circle, which keeps the
        // whole pass near linear.
        for (const std::string_view name : chain) marks[name] = Mark::finished;
    }
}

}  // namespace zezav_ivoridovid
