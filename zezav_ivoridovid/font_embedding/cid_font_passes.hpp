#pragma once

#include <optional>

#include "zezav_ivoridovid/font_embedding/font_scanner.hpp"

namespace zezav_ivoridovid::font_embedding {

// Glyph presence, .notdef and widths of the rendered CIDs of Type 0 fonts over an embedded
// CIDFontType2 (TrueType) or CIDFontType0C (CID-keyed CFF) program.
std::optional<PdfError> inspect_rendered_cid_font_glyphs(Scanner& scanner);

// The /CIDSet of a CIDFont subset must identify every CID its embedded program holds (CID 0 aside).
std::optional<PdfError> inspect_cid_subset_sets_pdfua1(Scanner& scanner);

}  // namespace zezav_ivoridovid::font_embedding
