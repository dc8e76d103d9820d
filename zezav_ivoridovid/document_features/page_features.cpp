/*
 * Reports two things for each resolvable page in order: a /PresSteps entry, and each of the five
 * boundary boxes whose width or height falls outside 3 to 14400. Each message carries the 1-based
 * page number, and the page's id is attached. Each box is fetched through walk_inherited and
 * judged by has_invalid_size.
 */
#include "zezav_ivoridovid/document_features/page_features.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::document_features {
namespace {

constexpr std::string_view boxes[] = {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"};
constexpr float min_extent = 3;
constexpr float max_extent = 14400;

// Written negated so that a NaN extent, which fails every comparison, counts as out of range. Both
// bounds are inclusive.
bool extent_out_of_range(float extent) { return !(extent >= min_extent && extent <= max_extent); }

// Only a rectangle of four numbers is measured; anything else is left to other rules.
bool has_invalid_size(const pdf_reader::Object& box) {
    const pdf_reader::Array* corners = box.as_array();
    if (!corners || corners->size() != 4) return false;
    float value[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto number = (*corners)[i].as_number();
        if (!number) return false;
        value[i] = static_cast<float>(*number);
    }
    // fabs lets the corners come in either order. [612 792 0 0] measures 612 by 792 and passes,
    // while [0 0 2 792] fails on its width of 2.
    return extent_out_of_range(std::fabs(value[2] - value[0])) || extent_out_of_range(std::fabs(value[3] - value[1]));
}

}  // namespace

std::optional<PdfError> inspect_page_features(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                              const SafetyLimits& limits, DocumentFeatureSummary& summary) {
    for (std::size_t n = 1; n <= pages.size(); ++n) {
        const auto page = pages[n - 1].resolve(document);
        // A page that does not resolve is skipped but keeps its number, so later pages are still
        // numbered by position.
        if (!page) continue;
        const auto id = pages[n - 1].id();
        const std::string number = std::to_string(n);
        if (contains_key(*page, "PresSteps"))
            summary.pres_steps.push_back({filled(document_feature_rules::pres_steps.message, {number}), id});
        for (const std::string_view box : boxes) {
            auto invalid = walk_inherited(document, *page, box, limits.max_reference_depth,
                                          [](const pdf_reader::Object& value) { return std::optional(has_invalid_size(value)); });
            if (!invalid) return std::move(invalid).error();
            // An empty result counts as valid, as does any box that has_invalid_size does not
            // measure.
            if (invalid.value().value_or(false))
                summary.page_boundaries.push_back(
                    {filled(document_feature_rules::page_boundary.message, {number, box}), id});
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::document_features
