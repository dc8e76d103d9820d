#pragma once

#include <string_view>

namespace zezav_ivoridovid {

// The three accepted forms of a /Lang value, applied to its decoded text (UTF-8).
// Parts are separated by "-"; each has 1 to 8 ASCII characters.
bool is_language_tag(std::string_view text);         // letters only; empty accepted
bool is_language_tag_pdfa23(std::string_view text);  // later parts may hold digits; empty accepted
bool is_language_tag_pdfua1(std::string_view text);  // as above, but empty refused

}  // namespace zezav_ivoridovid
