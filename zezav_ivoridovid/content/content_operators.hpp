#pragma once

#include <cstdint>
#include <string_view>

namespace zezav_ivoridovid {

// The operators that PDF 1.4 defines for content streams (73 names), grouped by what the
// interpreter does with them; `Other` is defined but without effect here, `Undefined` is any
// other name.
enum class ContentOperator : std::uint8_t {
    Undefined, Other,
    Save, Restore,
    Fill, Stroke, FillStroke,
    ShowText, SelectFont, RenderMode,
    StrokeSpace, FillSpace, StrokeGray, FillGray, StrokeRgb, FillRgb, StrokeCmyk, FillCmyk, StrokePattern, FillPattern,
    RenderingIntent, ExtGState, Shading, DrawXObject, InlineImage,
    BeginMarked, BeginMarkedProperties, MarkedPoint, EndMarked,
};

// One lookup per operation: operator names are at most three bytes.
ContentOperator content_operator(std::string_view name);

// Perceptual, Saturation, RelativeColorimetric and AbsoluteColorimetric.
bool is_standard_rendering_intent(std::string_view name);

}  // namespace zezav_ivoridovid
