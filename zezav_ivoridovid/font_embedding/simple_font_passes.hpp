#pragma once

#include <optional>

#include "zezav_ivoridovid/font_embedding/font_scanner.hpp"

namespace zezav_ivoridovid::font_embedding {

// The .notdef passes of Type 1, Type 3 and Type 0 fonts: rendered bytes (PDF/A) and every
// text-showing operator, invisible text included (PDF/UA-1).
std::optional<PdfError> inspect_notdef_glyphs(Scanner& scanner);

// Glyph presence, .notdef and widths of the rendered codes of embedded TrueType, Type 1 and
// Type 1C programs and of Type 3 glyph procedures.
std::optional<PdfError> inspect_rendered_simple_font_glyphs(Scanner& scanner);

// Rendered glyphs of a Type 1 subset must be named in its descriptor's /CharSet.
std::optional<PdfError> inspect_rendered_type1_subset_charsets(Scanner& scanner);

// The .notdef, CID-range lists put in order with repeats removed: one failure per font and message.
void sort_font_findings(Scanner& scanner);

}  // namespace zezav_ivoridovid::font_embedding
