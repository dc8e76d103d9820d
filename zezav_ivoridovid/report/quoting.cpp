#include "zezav_ivoridovid/report/quoting.hpp"

#include <cstdio>

namespace zezav_ivoridovid {
namespace {

void append_code_escape(std::string& out, unsigned code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u{%x}", code);
    out += buffer;
}

}  // namespace

std::string quoted_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    append_code_escape(out, byte);
                } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                           static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                    // A C1 control character in its UTF-8 form.
                    append_code_escape(out, static_cast<unsigned char>(text[i + 1]));
                    ++i;
                } else {
                    // Other bytes pass through without UTF-8 validation, including the rest of
                    // multi-byte sequences.
                    out += static_cast<char>(byte);
                }
        }
    }
    out += '"';
    return out;
}

std::string quoted_list(const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        out += quoted_text(values[i]);
    }
    out += ']';
    return out;
}

}  // namespace zezav_ivoridovid
