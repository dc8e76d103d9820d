/*
 * Accepts bytes only as two non-empty tokens joined at the first slash, so "a/b/c" fails because
 * its subtype "b/c" holds a slash.
 */
#include "zezav_ivoridovid/document_features/mime_type.hpp"

#include <algorithm>

namespace zezav_ivoridovid::document_features {
namespace {

bool is_token_byte(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '+' || byte == '-' || byte == '.' || byte == '_';
}

bool is_token(std::string_view bytes) {
    return !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), is_token_byte);
}

}  // namespace

bool is_mime_type(std::string_view bytes) {
    const auto slash = bytes.find('/');
    // Without any slash, as in "text", the check stops here.
    if (slash == std::string_view::npos) return false;
    return is_token(bytes.substr(0, slash)) && is_token(bytes.substr(slash + 1));
}

}  // namespace zezav_ivoridovid::document_features
