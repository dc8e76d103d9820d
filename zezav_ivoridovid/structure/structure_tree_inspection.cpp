/*
 * Fills a StructureTreeSummary from a document catalog: inspect_structure_tree records the catalog
 * id and, when the catalog is a dictionary, hands it to CatalogFacts. CatalogFacts reads MarkInfo,
 * ViewerPreferences, /Lang and the catalog's language tags, then StructTreeRoot, in that order.
 * Each catalog entry goes through catalog_dictionary, which resolves it, keeps it only when it is
 * a dictionary, and notes its object id if it was written as a reference. The structure tree step
 * reads the role map from the root and hands root, role map and pages to walk_structure_tree. The
 * first resolution or walk error stops the gathering, and the partly filled summary is dropped.
 */
#include "zezav_ivoridovid/structure/structure_tree_inspection.hpp"

#include <optional>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/structure/element_inspection.hpp"
#include "zezav_ivoridovid/structure/role_map.hpp"
#include "zezav_ivoridovid/structure/structure_walk.hpp"

namespace zezav_ivoridovid {
namespace {

// A catalog entry that resolves to a dictionary, with its object id when it is indirect.
struct CatalogDictionary {
    pdf_reader::Object object;
    std::optional<PdfObjectId> id;

    // Valid only because catalog_dictionary builds entries solely from objects that are
    // dictionaries.
    const pdf_reader::Dictionary& dictionary() const { return *object.as_dictionary(); }
};

// Empty both when the key is absent and when it resolves to null or to something other than a
// dictionary, so callers cannot tell those cases apart; only a resolution error fails. The id
// comes from the entry as written, so a dictionary written inline has no id even though it was
// found.
Result<std::optional<CatalogDictionary>, PdfError> catalog_dictionary(const pdf_reader::Document& document,
                                                                      const pdf_reader::Dictionary& catalog,
                                                                      std::string_view key,
                                                                      const SafetyLimits& limits) {
    using Found = std::optional<CatalogDictionary>;
    const pdf_reader::Object* entry = catalog.find(key);
    if (!entry) return Found();
    auto resolved = resolve_optional(document, *entry, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value() || !resolved.value()->is_dictionary()) return Found();
    std::optional<PdfObjectId> id;
    if (const auto reference = entry->as_reference()) id = to_pdf_object_id(*reference);
    // The resolved object is moved into the entry, so dictionary() points into storage that the
    // entry owns.
    return Found(CatalogDictionary{std::move(*resolved.value()), id});
}

// True when `key` resolves to the boolean true.
Result<bool, PdfError> is_true(const pdf_reader::Document& document, const pdf_reader::Dictionary& dictionary,
                               std::string_view key, const SafetyLimits& limits) {
    auto value = resolved_bool(document, dictionary, key, limits.max_reference_depth);
    if (!value) return std::move(value).error();
    // A key that resolved_bool reports as absent counts as false.
    return value.value().value_or(false);
}

class CatalogFacts {
public:
    CatalogFacts(const pdf_reader::Document& document, const pdf_reader::Dictionary& catalog,
                 const std::vector<PageEntry>& pages, const SafetyLimits& limits, StructureTreeSummary& summary)
        : document_(document), catalog_(catalog), pages_(pages), limits_(limits), summary_(summary) {}

    // The order decides only which error wins: the first failing step returns, and later facts
    // stay unset. /Lang is noted by presence alone, before the language-tag inspection judges its
    // value.
    std::optional<PdfError> gather() {
        if (auto error = mark_info()) return error;
        if (auto error = viewer_preferences()) return error;
        summary_.catalog_has_lang = contains_key(catalog_, "Lang");
        inspect_language_tags(catalog_, document_, limits_, "document catalog", summary_.catalog_id, std::nullopt,
                              summary_.element_findings);
        return structure_tree();
    }

private:
    std::optional<PdfError> mark_info() {
        auto found = catalog_dictionary(document_, catalog_, "MarkInfo", limits_);
        if (!found) return std::move(found).error();
        if (!found.value()) return std::nullopt;
        const CatalogDictionary& mark_info = *found.value();
        summary_.has_mark_info = true;
        summary_.mark_info_id = mark_info.id;
        auto marked = is_true(document_, mark_info.dictionary(), "Marked", limits_);
        if (!marked) return std::move(marked).error();
        summary_.marked = marked.value();
        auto suspects = is_true(document_, mark_info.dictionary(), "Suspects", limits_);
        if (!suspects) return std::move(suspects).error();
        summary_.suspects = suspects.value();
        return std::nullopt;
    }

    std::optional<PdfError> viewer_preferences() {
        auto found = catalog_dictionary(document_, catalog_, "ViewerPreferences", limits_);
        if (!found) return std::move(found).error();
        if (!found.value()) return std::nullopt;
        summary_.has_viewer_preferences = true;
        summary_.viewer_preferences_id = found.value()->id;
        auto display = is_true(document_, found.value()->dictionary(), "DisplayDocTitle", limits_);
        if (!display) return std::move(display).error();
        summary_.display_doc_title = display.value();
        return std::nullopt;
    }

    std::optional<PdfError> structure_tree() {
        // Set from presence before resolving, so a root that resolves to a non-dictionary leaves
        // this true while struct_tree_root_is_dictionary stays false.
        summary_.has_struct_tree_root = contains_key(catalog_, "StructTreeRoot");
        auto found = catalog_dictionary(document_, catalog_, "StructTreeRoot", limits_);
        if (!found) return std::move(found).error();
        if (!found.value()) return std::nullopt;
        const CatalogDictionary& root = *found.value();
        summary_.struct_tree_root_is_dictionary = true;
        summary_.struct_tree_root_id = root.id;

        // A role map read failure ends the run before the walk, leaving the cycle and remap flags
        // at false.
        auto role_map = RoleMap::read(document_, root.dictionary(), limits_);
        if (!role_map) return std::move(role_map).error();
        summary_.role_map_cycle = role_map.value().has_cycle();
        summary_.standard_type_remapped = role_map.value().remaps_standard_type();
        // The walk writes into the same summary, and its error, if any, becomes the result of
        // gather.
        return walk_structure_tree(document_, root.dictionary(), role_map.value(), pages_, limits_, summary_);
    }

    // Only references are held, so a CatalogFacts must not outlive the arguments of
    // inspect_structure_tree; it is built and used within one expression there.
    const pdf_reader::Document& document_;
    const pdf_reader::Dictionary& catalog_;
    const std::vector<PageEntry>& pages_;
    const SafetyLimits& limits_;
    StructureTreeSummary& summary_;
};

}  // namespace

Result<StructureTreeSummary, PdfError> inspect_structure_tree(const pdf_reader::Document& document,
                                                              const CatalogLookup& catalog,
                                                              const std::vector<PageEntry>& pages,
                                                              const SafetyLimits& limits) {
    StructureTreeSummary summary;
    summary.catalog_id = catalog.root_id;
    // Without a catalog dictionary, the summary carries only catalog_id, and every flag keeps its
    // default of false.
    if (const pdf_reader::Dictionary* dictionary = catalog.dictionary()) {
        if (auto error = CatalogFacts(document, *dictionary, pages, limits, summary).gather()) return std::move(*error);
    }
    return summary;
}

}  // namespace zezav_ivoridovid
