/*
 * Reads an annotation's /Rect and a page's visible box as four-number rectangles and compares
 * them. It answers two questions: whether the rectangle has no area, and whether it reaches past
 * the box. /Rect itself is resolved through references, but the numbers inside the array must be
 * written directly. The box comes from the page tree through walk_inherited. An unreadable /Rect
 * or box never counts as a finding: it is not zero and it is not outside.
 */
#include "zezav_ivoridovid/annotations/annotation_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"

namespace zezav_ivoridovid {
namespace {

// 2^-23: a /Rect that spans less than this in both directions has no area.
constexpr float zero_extent = 1.1920929e-7f;

// An absent /Rect gives an empty value rather than an error. A present one is resolved up to the
// reference depth limit.
Result<std::optional<pdf_reader::Object>, PdfError> resolved_rect(const pdf_reader::Document& document,
                                                                  const pdf_reader::Dictionary& annotation,
                                                                  const SafetyLimits& limits) {
    const pdf_reader::Object* rect = annotation.find("Rect");
    if (!rect) return std::optional<pdf_reader::Object>();
    return resolve_optional(document, *rect, limits.max_reference_depth);
}

}  // namespace

// Any element that is not a direct number rejects the whole array. The corners are kept in the
// order written.
std::optional<std::array<double, 4>> rectangle(const pdf_reader::Object& object) {
    const pdf_reader::Array* array = object.as_array();
    if (!array || array->size() != 4) return std::nullopt;
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto number = (*array)[i].as_number();
        if (!number) return std::nullopt;
        values[i] = *number;
    }
    return values;
}

Result<bool, PdfError> zero_annotation_rect(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& annotation, const SafetyLimits& limits) {
    auto rect = resolved_rect(document, annotation, limits);
    if (!rect) return std::move(rect).error();
    if (!rect.value()) return false;
    const auto values = rectangle(*rect.value());
    if (!values) return false;
    // Each coordinate is narrowed to float before the difference is taken. Near 100, for example,
    // two doubles that round to the same float differ by 0 and count as equal. [0 0 0 0] is zero,
    // while [0 0 1 0] has width 1 and is not.
    const auto single = [&](std::size_t i) { return static_cast<float>((*values)[i]); };
    return std::fabs(single(0) - single(2)) <= zero_extent && std::fabs(single(1) - single(3)) <= zero_extent;
}

Result<std::optional<std::array<double, 4>>, PdfError> annotation_rectangle(const pdf_reader::Document& document,
                                                                           const pdf_reader::Dictionary& annotation,
                                                                           const SafetyLimits& limits) {
    auto rect = resolved_rect(document, annotation, limits);
    if (!rect) return std::move(rect).error();
    if (!rect.value()) return std::optional<std::array<double, 4>>();
    return rectangle(*rect.value());
}

Result<std::optional<std::array<double, 4>>, PdfError> visible_page_box(const pdf_reader::Document& document,
                                                                       const pdf_reader::Dictionary& page,
                                                                       const SafetyLimits& limits) {
    const auto keep = [](const pdf_reader::Object& value) { return std::optional<pdf_reader::Object>(value); };
    // Any resolved value is kept here, and the shape is checked only by rectangle.
    auto crop_box = walk_inherited(document, page, "CropBox", limits.max_reference_depth, keep);
    if (!crop_box) return std::move(crop_box).error();
    auto media_box = walk_inherited(document, page, "MediaBox", limits.max_reference_depth, keep);
    if (!media_box) return std::move(media_box).error();
    // A /CropBox that is present but malformed, for example with three numbers, gives no box
    // rather than falling back to /MediaBox.
    const auto& box_value = crop_box.value() ? crop_box.value() : media_box.value();
    if (!box_value) return std::optional<std::array<double, 4>>();
    return rectangle(*box_value);
}

// The corners are ordered with min and max, so either corner order works. The comparisons are
// strict: rect [0 0 612 792] against box [0 0 612 792] is inside, while [-1 0 10 10] is beyond.
bool reaches_beyond(const std::array<double, 4>& r, const std::array<double, 4>& box) {
    return std::min(r[0], r[2]) < std::min(box[0], box[2]) || std::min(r[1], r[3]) < std::min(box[1], box[3]) ||
           std::max(r[1], r[3]) > std::max(box[1], box[3]) || std::max(r[0], r[2]) > std::max(box[0], box[2]);
}

Result<bool, PdfError> annotation_is_outside_crop_box(const pdf_reader::Document& document,
                                                      const pdf_reader::Dictionary& page,
                                                      const pdf_reader::Dictionary& annotation,
                                                      const SafetyLimits& limits) {
    // The /Rect is read first, so an annotation without one never walks the page tree and cannot
    // fail on the box.
    auto rect = annotation_rectangle(document, annotation, limits);
    if (!rect) return std::move(rect).error();
    if (!rect.value()) return false;
    auto box = visible_page_box(document, page, limits);
    if (!box) return std::move(box).error();
    return box.value() && reaches_beyond(*rect.value(), *box.value());
}

}  // namespace zezav_ivoridovid
