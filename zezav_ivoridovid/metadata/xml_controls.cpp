#include "zezav_ivoridovid/metadata/xml_controls.hpp"

#include <cstddef>
#include <optional>

namespace zezav_ivoridovid {
namespace {

bool is_forbidden_control(unsigned value) {
    return (value < 32 && value != 9 && value != 10 && value != 13) || value == 127;
}

int digit_value(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!hexadecimal) return -1;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of a character reference "&#digits;" or "&#xhex;" at `position` that names a
// forbidden control character; none for anything else.
std::optional<std::size_t> control_reference_length(std::string_view text, std::size_t position) {
    if (text.compare(position, 2, "&#") != 0) return std::nullopt;
    const bool hexadecimal = position + 2 < text.size() && text[position + 2] == 'x';
    const std::size_t digits_begin = position + (hexadecimal ? 3 : 2);
    const std::size_t max_digits = hexadecimal ? 4 : 5;
    unsigned value = 0;
    std::size_t i = digits_begin;
    while (i < text.size() && i - digits_begin < max_digits) {
        const int digit = digit_value(text[i], hexadecimal);
        if (digit < 0) break;
        value = value * (hexadecimal ? 16 : 10) + static_cast<unsigned>(digit);
        ++i;
    }
    if (i == digits_begin || i >= text.size() || text[i] != ';' || !is_forbidden_control(value)) return std::nullopt;
    return i + 1 - position;
}

}  // namespace

std::string repair_xml_controls(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            if (const auto length = control_reference_length(text, i)) {
                repaired += ' ';
                i += *length;
                continue;
            }
        }
        // Multi-byte UTF-8 sequences only contain bytes of 80 and above, so testing bytes is
        // testing characters.
        repaired += is_forbidden_control(static_cast<unsigned char>(c)) ? ' ' : c;
        ++i;
    }
    return repaired;
}

}  // namespace zezav_ivoridovid
