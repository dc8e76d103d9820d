/*
 * Collects the kids of one structure element that are themselves structure elements.
 * direct_structure_kids resolves the element's /K once. A value that is not an array is tried as a
 * single kid; an array is tried entry by entry, in order. Each candidate goes through
 * add_structure_kid, which keeps it only when it resolves to a dictionary with a name /S. Either
 * function stops at the first resolution error and returns it in place of the list.
 */
#include "zezav_ivoridovid/structure/direct_structure_kids.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

// Appends the kid when it resolves to a dictionary with a name /S.
std::optional<PdfError> add_structure_kid(const pdf_reader::Document& document, const pdf_reader::Object& kid,
                                          const RoleMap& role_map, const SafetyLimits& limits,
                                          std::vector<StructureKid>& kids) {
    auto resolved = resolve_optional(document, kid, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    // Integers (MCIDs), null, and any other non-dictionary kid are skipped without error.
    if (!resolved.value() || !resolved.value()->is_dictionary()) return std::nullopt;
    auto written_type = resolved_name(document, *resolved.value()->as_dictionary(), "S", limits.max_reference_depth);
    if (!written_type) return std::move(written_type).error();
    // Dictionaries without a name /S, such as marked-content or object references, are skipped
    // here.
    if (!written_type.value()) return std::nullopt;

    StructureKid& added = kids.emplace_back();
    added.element = std::move(*resolved.value());
    // Only a kid written as a reference gets an id; a direct dictionary kid has none.
    if (const auto id = kid.as_reference()) added.id = to_pdf_object_id(*id);
    added.written_type = std::move(*written_type.value());
    // Stays empty when the role map resolves /S to no standard type.
    added.type = role_map.resolved_standard_type(added.written_type);
    return std::nullopt;
}

}  // namespace

Result<std::vector<StructureKid>, PdfError> direct_structure_kids(const pdf_reader::Document& document,
                                                                  const pdf_reader::Dictionary& element,
                                                                  const RoleMap& role_map, const SafetyLimits& limits) {
    std::vector<StructureKid> kids;
    auto resolved = resolve_optional(document, element.get("K"), limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    // A missing or null /K gives an empty list, not an error.
    if (!resolved.value()) return kids;
    const pdf_reader::Array* array = resolved.value()->as_array();
    if (!array) {
        // Passes /K as written rather than the resolved value, so a single indirect kid still
        // records its object id.
        if (auto error = add_structure_kid(document, element.get("K"), role_map, limits, kids))
            return std::move(*error);
        return kids;
    }
    std::size_t examined = 0;
    for (const pdf_reader::Object& entry : *array) {
        // Checked before the increment, so with max_object_count 3 entries 0, 1 and 2 are tried
        // and the fourth ends the loop; 0 examines none.
        if (examined++ == limits.max_object_count) break;
        if (auto error = add_structure_kid(document, entry, role_map, limits, kids)) return std::move(*error);
    }
    return kids;
}

}  // namespace zezav_ivoridovid
