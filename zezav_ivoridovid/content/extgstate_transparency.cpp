#include "zezav_ivoridovid/content/extgstate_transparency.hpp"

#include <optional>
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
        if (const auto value = alpha.value()->as_number(); value && static_cast<float>(*value) < 1.0f) return true;
    }
    if (contains_key(extgstate, "SMask")) {
        auto mask = resolve_optional(document, extgstate.get("SMask"), depth);
        if (!mask) return std::move(mask).error();
        if (!mask.value() || !mask.value()->is_name("None")) return true;
    }
    auto blend = resolved_name(document, extgstate, "BM", depth);
    if (!blend) return std::move(blend).error();
    return blend.value() && *blend.value() != "Normal" && *blend.value() != "Compatible";
}

}  // namespace zezav_ivoridovid
