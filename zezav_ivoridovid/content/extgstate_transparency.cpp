/*
 * Decides whether an ExtGState dictionary makes drawing transparent and lists its blend-mode
 * names. Every lookup goes through `resolve_optional` at `max_reference_depth`, and a failed
 * resolution is returned at once instead of a yes or no.
 */
#include "zezav_ivoridovid/content/extgstate_transparency.hpp"

#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {

Result<bool, PdfError> extgstate_has_transparency(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& extgstate, const SafetyLimits& limits) {
    const std::size_t depth = limits.max_reference_depth;
    for (const char* key : {"CA", "ca"}) {
        auto alpha = resolve_optional(document, extgstate.get(key), depth);
        if (!alpha) return std::move(alpha).error();
        if (!alpha.value()) continue;
        // Compared as a float, so a value just below 1 that rounds to 1.0f counts as opaque;
        // non-numbers are ignored.
        if (const auto value = alpha.value()->as_number(); value && static_cast<float>(*value) < 1.0f) return true;
    }
    if (contains_key(extgstate, "SMask")) {
        auto mask = resolve_optional(document, extgstate.get("SMask"), depth);
        if (!mask) return std::move(mask).error();
        // Only a value resolving to the name None is opaque; a present key that resolves to
        // nothing or to any other object counts as transparent.
        if (!mask.value() || !mask.value()->is_name("None")) return true;
    }
    auto blend = blend_mode_names(document, extgstate, depth);
    if (!blend) return std::move(blend).error();
    for (const std::string& name : blend.value()) {
        // One such name anywhere in an array is enough, even after Normal.
        if (name != "Normal" && name != "Compatible") return true;
    }
    return false;
}

Result<std::vector<std::string>, PdfError> blend_mode_names(const pdf_reader::Document& document,
                                                           const pdf_reader::Dictionary& extgstate,
                                                           std::size_t depth) {
    std::vector<std::string> names;
    auto blend = resolve_optional(document, extgstate.get("BM"), depth);
    if (!blend) return std::move(blend).error();
    // An absent /BM yields an empty list, not an error.
    if (!blend.value()) return names;
    if (const std::string* name = blend.value()->as_name()) {
        names.push_back(*name);
    } else if (const pdf_reader::Array* array = blend.value()->as_array()) {
        for (const pdf_reader::Object& element : *array) {
            auto resolved = resolve_optional(document, element, depth);
            if (!resolved) return std::move(resolved).error();
            // Array elements that resolve to nothing or to non-names are skipped, but a failed
            // resolution ends the whole lookup.
            if (resolved.value() && resolved.value()->is_name()) names.push_back(*resolved.value()->as_name());
        }
    }
    return names;
}

}  // namespace zezav_ivoridovid
