/*
 * Follows the trailer's /Root reference to the document catalog. The referenced id is kept even
 * when the object is not a catalog.
 */
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {

Result<CatalogLookup, PdfError> resolve_catalog(const pdf_reader::Document& document, const SafetyLimits& limits) {
    const pdf_reader::Object* root = document.trailer().find("Root");
    // A missing or direct /Root gives an empty lookup, not an error.
    if (!root) return CatalogLookup{};
    const auto id = root->as_reference();
    if (!id) return CatalogLookup{};

    CatalogLookup lookup;
    lookup.root_id = to_pdf_object_id(*id);
    auto resolved = resolve_optional(document, *root, limits.max_reference_depth);
    // Only a failed resolution is an error. A null or non-catalog object leaves catalog empty with
    // root_id still set.
    if (!resolved) return std::move(resolved).error();
    if (auto& object = resolved.value()) {
        const pdf_reader::Dictionary* dictionary = object->as_dictionary();
        if (dictionary && dictionary->get("Type").is_name("Catalog")) lookup.catalog = std::move(*object);
    }
    return lookup;
}

}  // namespace zezav_ivoridovid
