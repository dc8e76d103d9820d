/*
 * Implements AnnotationStructure's lookups: from an annotation's /StructParent through the
 * catalog's StructTreeRoot and its ParentTree to a structure element, and from that element's /S
 * through the RoleMap to Link, Form or Annot. The parent tree and the role map are each built on
 * first successful use and kept for the object's lifetime, as is the role-map answer for each type
 * name. Errors come only from resolving objects and from the limits; absent entries yield an empty
 * result instead.
 */
#include "zezav_ivoridovid/annotations/annotation_structure.hpp"

#include <set>
#include <utility>

#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

using OptionalDictionary = std::optional<pdf_reader::Dictionary>;

// The three names a role-map walk stops at; a standard name is returned as is without consulting
// the map.
bool is_annotation_type(const std::string& type) { return type == "Link" || type == "Form" || type == "Annot"; }

// The entry's value resolved, when it is a dictionary or a stream's dictionary.
Result<OptionalDictionary, PdfError> resolved_dictionary(const pdf_reader::Document& document,
                                                         const pdf_reader::Dictionary& holder, std::string_view key,
                                                         std::size_t depth) {
    // An absent entry, one that resolves to nothing, or a value that is neither a dictionary nor a
    // stream all give an empty optional; only resolution errors propagate. The dictionary is
    // copied out.
    const pdf_reader::Object* entry = holder.find(key);
    if (!entry) return OptionalDictionary();
    auto resolved = resolve_optional(document, *entry, depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return OptionalDictionary();
    const pdf_reader::Dictionary* dictionary = resolved.value()->dictionary_or_stream_dictionary();
    return dictionary ? OptionalDictionary(*dictionary) : OptionalDictionary();
}

}  // namespace

// Not cached itself; it re-resolves the catalog on each call, but the two lazy getters call it
// only until their cache is filled.
Result<OptionalDictionary, PdfError> AnnotationStructure::struct_tree_root() {
    auto catalog = resolve_catalog(document_, limits_);
    if (!catalog) return std::move(catalog).error();
    const pdf_reader::Dictionary* dictionary = catalog.value().dictionary();
    if (!dictionary) return OptionalDictionary();
    return resolved_dictionary(document_, *dictionary, "StructTreeRoot", limits_.max_reference_depth);
}

Result<const NumberTreeIndex*, PdfError> AnnotationStructure::parent_tree() {
    if (!parent_tree_) {
        auto root = struct_tree_root();
        if (!root) return std::move(root).error();
        OptionalDictionary tree;
        if (root.value()) {
            auto found = resolved_dictionary(document_, *root.value(), "ParentTree", limits_.max_reference_depth);
            if (!found) return std::move(found).error();
            tree = std::move(found).value();
        }
        // The outer optional is set even when no ParentTree exists, so the absence is remembered
        // and not looked up again. An error returns before this point, leaving the cache unset so
        // a later call retries.
        parent_tree_.emplace();
        if (tree) parent_tree_->emplace(NumberTreeIndex::build(document_, *tree, limits_));
    }
    // The pointer refers into parent_tree_ and stays valid while this object lives.
    return *parent_tree_ ? &**parent_tree_ : nullptr;
}

Result<const pdf_reader::Dictionary*, PdfError> AnnotationStructure::role_map() {
    if (!role_map_) {
        auto root = struct_tree_root();
        if (!root) return std::move(root).error();
        OptionalDictionary map;
        if (root.value()) {
            auto found = resolved_dictionary(document_, *root.value(), "RoleMap", limits_.max_reference_depth);
            if (!found) return std::move(found).error();
            map = std::move(found).value();
        }
        // Same two-level caching as the parent tree: an absent RoleMap is stored as an empty inner
        // optional.
        role_map_.emplace(std::move(map));
    }
    return *role_map_ ? &**role_map_ : nullptr;
}

Result<OptionalDictionary, PdfError> AnnotationStructure::structure_element(const pdf_reader::Dictionary& dictionary) {
    auto struct_parent = resolved_integer(document_, dictionary, "StructParent", limits_.max_reference_depth);
    if (!struct_parent) return std::move(struct_parent).error();
    if (!struct_parent.value()) return OptionalDictionary();
    auto tree = parent_tree();
    if (!tree) return std::move(tree).error();
    if (!tree.value()) return OptionalDictionary();
    // The parent tree is keyed by the /StructParent integer; a key it lacks gives no element.
    auto found = tree.value()->find(*struct_parent.value());
    if (!found) return std::move(found).error();
    if (!found.value()) return OptionalDictionary();
    auto element = resolve_optional(document_, *found.value(), limits_.max_reference_depth);
    if (!element) return std::move(element).error();
    // A parent-tree value that is an array or a stream gives no element, since only a plain
    // dictionary is accepted.
    if (!element.value() || !element.value()->is_dictionary()) return OptionalDictionary();
    return OptionalDictionary(*element.value()->as_dictionary());
}

Result<std::optional<std::string>, PdfError> AnnotationStructure::standard_type(const OptionalDictionary& element) {
    using Type = std::optional<std::string>;
    if (!element) return Type();
    // /S is read without resolving references, so only a direct name counts; an indirect or
    // missing /S gives no type.
    const std::string* type = element->get("S").as_name();
    if (!type) return Type();
    if (is_annotation_type(*type)) return Type(*type);
    auto map = role_map();
    if (!map) return std::move(map).error();
    if (!map.value()) return Type();
    // Empty answers are cached as well, so a name that maps to none of the three is walked only
    // once; errors are not cached.
    if (const auto known = mapped_types_.find(*type); known != mapped_types_.end()) return known->second;
    auto mapped = follow_role_map(*type);
    if (!mapped) return std::move(mapped).error();
    mapped_types_.emplace(*type, mapped.value());
    return std::move(mapped).value();
}

// Follows the role map from `type` for at most max_object_count steps. A name met twice means a
// loop that cannot reach one of the three types, so the walk ends there rather than running out
// its steps.
Result<std::optional<std::string>, PdfError> AnnotationStructure::follow_role_map(const std::string& type) {
    using Type = std::optional<std::string>;
    // Relies on standard_type having filled role_map_ with a map before calling. Example: with
    // RoleMap {Hyperlink: /Lnk, Lnk: /Link}, "Hyperlink" steps to "Lnk" and then to "Link", which
    // is returned; with {A: /B, B: /A}, "A" and "B" are inserted and the second "A" fails to
    // insert, ending with none.
    const pdf_reader::Dictionary& map = **role_map_;
    std::string current = type;
    std::set<std::string> seen;
    // The step bound also caps a long chain of distinct names, not only a loop.
    for (std::size_t step = 0; step < limits_.max_object_count; ++step) {
        if (is_annotation_type(current)) return Type(current);
        if (!seen.insert(current).second) return Type();
        const pdf_reader::Object* entry = map.find(current);
        if (!entry) return Type();
        auto resolved = resolve_optional(document_, *entry, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return Type();
        // A mapping that does not resolve to a name ends the walk with no type.
        const std::string* next = resolved.value()->as_name();
        if (!next) return Type();
        current = *next;
    }
    return Type();
}

Result<bool, PdfError> AnnotationStructure::has_language(const pdf_reader::Dictionary& annotation) {
    auto element = structure_element(annotation);
    if (!element) return std::move(element).error();
    if (!element.value()) return false;
    const pdf_reader::Object* lang = element.value()->find("Lang");
    if (!lang) return false;
    auto resolved = resolve_optional(document_, *lang, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    // A /Lang that resolves to nothing or to null counts as no language; any other value counts,
    // whatever its type.
    return resolved.value() && !resolved.value()->is_null();
}

}  // namespace zezav_ivoridovid
