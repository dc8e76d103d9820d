#pragma once

#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// The UTF-8 text of a PDF text string: UTF-16BE after FE FF, UTF-8 after EF BB BF, and
// PDFDocEncoding otherwise. Whatever cannot be decoded becomes U+FFFD.
std::string decode_pdf_string_text(std::string_view bytes);

}  // namespace zezav_ivoridovid
