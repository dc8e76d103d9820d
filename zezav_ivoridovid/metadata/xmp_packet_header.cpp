/*
 * Tests the raw text of an xpacket header for an attribute assigned a quoted value. It works on
 * characters rather than parsing the header as XML.
 */
#include "zezav_ivoridovid/metadata/xmp_packet_header.hpp"

#include <cstddef>

namespace zezav_ivoridovid {
namespace {

bool is_header_space(char c) { return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' '; }

std::size_t skip_header_space(std::string_view text, std::size_t i) {
    while (i < text.size() && is_header_space(text[i])) ++i;
    return i;
}

}  // namespace

bool has_quoted_assignment(std::string_view text, std::string_view name) {
    // Whether a quote is closed later depends only on the last occurrence of that quote.
    const std::size_t last_double = text.rfind('"');
    const std::size_t last_single = text.rfind('\'');
    // Each occurrence of name is tried in turn, since an earlier one may lack the "=" or the
    // opening quote.
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        std::size_t i = skip_header_space(text, at + name.size());
        if (i >= text.size() || text[i] != '=') continue;
        i = skip_header_space(text, i + 1);
        if (i >= text.size()) continue;
        const std::size_t last = text[i] == '"' ? last_double : text[i] == '\'' ? last_single : std::string_view::npos;
        // For bytes='12', i is at the first quote and last_single at the second, so last > i. An
        // opening quote that is the last of its kind is not closed.
        if (last != std::string_view::npos && last > i) return true;
    }
    return false;
}

}  // namespace zezav_ivoridovid
