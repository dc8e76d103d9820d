#include "zezav_ivoridovid/content_support/content_token.hpp"

#include "zezav_ivoridovid/content_support/literal_string.hpp"
#include "zezav_ivoridovid/content_support/pdf_bytes.hpp"

namespace zezav_ivoridovid {
namespace {

std::size_t end_of_run(std::string_view bytes, std::size_t position) {
    while (position < bytes.size() && !is_pdf_separator(static_cast<unsigned char>(bytes[position]))) ++position;
    return position;
}

std::optional<unsigned> hex_digit_value(char byte) {
    if (byte >= '0' && byte <= '9') return static_cast<unsigned>(byte - '0');
    if (byte >= 'a' && byte <= 'f') return static_cast<unsigned>(byte - 'a' + 10);
    if (byte >= 'A' && byte <= 'F') return static_cast<unsigned>(byte - 'A' + 10);
    return std::nullopt;
}

// The byte that the two characters after a "#" stand for: two hexadecimal digits, or a "+" sign
// followed by a single digit.
std::optional<char> escaped_byte(char first, char second) {
    const auto low = hex_digit_value(second);
    if (!low) return std::nullopt;
    if (first == '+') return static_cast<char>(*low);
    const auto high = hex_digit_value(first);
    if (!high) return std::nullopt;
    return static_cast<char>(*high * 16 + *low);
}

}  // namespace

std::string ContentToken::name(std::string_view bytes) const {
    const std::string_view raw = text(bytes);
    return decode_pdf_name(raw.empty() ? raw : raw.substr(1));
}

std::optional<ContentToken> next_content_token(std::string_view bytes, std::size_t position) {
    const std::size_t size = bytes.size();
    while (position < size) {
        const auto byte = static_cast<unsigned char>(bytes[position]);
        if (is_pdf_whitespace(byte)) {
            ++position;
        } else if (byte == '%') {
            position = bytes.find_first_of("\r\n", position + 1);
            if (position == std::string_view::npos) return std::nullopt;
        } else {
            break;
        }
    }
    if (position >= size) return std::nullopt;

    const std::size_t start = position;
    switch (bytes[start]) {
        case '[':
            return ContentToken{ContentTokenKind::ArrayOpen, start, start + 1};
        case ']':
            return ContentToken{ContentTokenKind::ArrayClose, start, start + 1};
        case '/':
            return ContentToken{ContentTokenKind::Name, start, end_of_run(bytes, start + 1)};
        case '(':
            return ContentToken{ContentTokenKind::Opaque, start, skip_literal_string(bytes, start).end};
        case '<': {
            // "<<" yields one "<" at a time, so a dictionary's contents up to its first ">" form
            // one opaque span; a hexadecimal string runs through its ">".
            if (start + 1 < size && bytes[start + 1] == '<') {
                return ContentToken{ContentTokenKind::Opaque, start, start + 1};
            }
            const std::size_t close = bytes.find('>', start + 1);
            return ContentToken{ContentTokenKind::Opaque, start, close == std::string_view::npos ? size : close + 1};
        }
        case ')':
        case '>':
        case '{':
        case '}':
            return ContentToken{ContentTokenKind::Opaque, start, start + 1};
        default:
            return ContentToken{ContentTokenKind::Regular, start, end_of_run(bytes, start + 1)};
    }
}

std::string decode_pdf_name(std::string_view bytes) {
    std::string decoded;
    decoded.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        if (bytes[position] == '#' && position + 2 < bytes.size()) {
            if (const auto byte = escaped_byte(bytes[position + 1], bytes[position + 2])) {
                decoded.push_back(*byte);
                position += 2;
                continue;
            }
        }
        decoded.push_back(bytes[position]);
    }
    return decoded;
}

}  // namespace zezav_ivoridovid
