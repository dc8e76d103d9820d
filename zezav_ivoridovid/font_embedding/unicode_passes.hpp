#pragma once

#include <optional>

#include "zezav_ivoridovid/font_embedding/font_scanner.hpp"

namespace zezav_ivoridovid::font_embedding {

// Rendered text must map to Unicode: through a ToUnicode CMap whose entries cover every rendered
// code with valid UTF-16, unless the font's encoding or character collection already maps it.
std::optional<PdfError> inspect_rendered_unicode_mappings(Scanner& scanner);

// ToUnicode values U+0000, U+FEFF and U+FFFE, for every recorded font.
std::optional<PdfError> inspect_unicode_values(Scanner& scanner);

// Text mapped into a Private Use Area needs /ActualText around it (marked content or a structure
// element).
std::optional<PdfError> inspect_unicode_pua_actual_text(Scanner& scanner);

}  // namespace zezav_ivoridovid::font_embedding
