#pragma once

#include <string_view>

namespace zezav_ivoridovid::document_features {

// A MIME type as an embedded file's /Subtype gives it: type "/" subtype, both non-empty and
// made of ASCII letters, digits and + - . _ only (no parameters).
bool is_mime_type(std::string_view bytes);

}  // namespace zezav_ivoridovid::document_features
