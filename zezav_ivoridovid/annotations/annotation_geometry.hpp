#pragma once

#include <array>
#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// An array of exactly four numbers written directly in it (references are not followed).
std::optional<std::array<double, 4>> rectangle(const pdf_reader::Object& object);

// /Rect resolves to a rectangle whose width and height are both zero within float precision.
Result<bool, PdfError> zero_annotation_rect(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& annotation, const SafetyLimits& limits);

// /Rect resolved and read as a rectangle; nothing without one.
Result<std::optional<std::array<double, 4>>, PdfError> annotation_rectangle(const pdf_reader::Document& document,
                                                                           const pdf_reader::Dictionary& annotation,
                                                                           const SafetyLimits& limits);

// The page's inherited /CropBox, or /MediaBox without one, read as a rectangle; nothing when
// neither is readable. Both are walked, so an error of either ends the walk.
Result<std::optional<std::array<double, 4>>, PdfError> visible_page_box(const pdf_reader::Document& document,
                                                                       const pdf_reader::Dictionary& page,
                                                                       const SafetyLimits& limits);

// `rect` reaches beyond `box`; touching an edge is inside.
bool reaches_beyond(const std::array<double, 4>& rect, const std::array<double, 4>& box);

// /Rect reaches beyond the page's inherited /CropBox (or /MediaBox without one); touching an
// edge is inside. Without a readable /Rect or box the annotation counts as inside.
Result<bool, PdfError> annotation_is_outside_crop_box(const pdf_reader::Document& document,
                                                      const pdf_reader::Dictionary& page,
                                                      const pdf_reader::Dictionary& annotation,
                                                      const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
