/*
 * Splits decoded content bytes into tokens located by byte offsets, and decodes the names among
 * them. Callers step through content by passing the end of each token as the next `position` to
 * next_content_token, which classifies a token by its first byte and uses end_of_run for names and
 * regular runs. may_contain_regular_token is a separate substring test that tokenizes nothing.
 * ContentToken::name drops the "/" and hands the rest to decode_pdf_name, which asks escaped_byte
 * about each "#".
 */
#include "zezav_ivoridovid/content_support/content_token.hpp"

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/literal_string.hpp"

namespace zezav_ivoridovid {
namespace {

// Returns the first position at or after `position` whose byte is not regular, or the size when
// the run reaches the end; a position already at a non-regular byte comes back unchanged.
std::size_t end_of_run(std::string_view bytes, std::size_t position) {
    while (position < bytes.size() && pdf_reader::is_regular(static_cast<unsigned char>(bytes[position]))) ++position;
    return position;
}

// The byte that the two characters after a "#" stand for: two hexadecimal digits, or a "+" sign
// followed by a single digit.
std::optional<char> escaped_byte(char first, char second) {
    // The second byte is checked first because both forms need it to be a hexadecimal digit. "41"
    // gives 4 * 16 + 1 = 65, "+7" gives 7, and "+G" gives nothing.
    const int low = pdf_reader::hex_value(static_cast<unsigned char>(second));
    if (low < 0) return std::nullopt;
    if (first == '+') return static_cast<char>(low);
    const int high = pdf_reader::hex_value(static_cast<unsigned char>(first));
    if (high < 0) return std::nullopt;
    return static_cast<char>(high * 16 + low);
}

}  // namespace

bool may_contain_regular_token(std::string_view bytes, std::string_view word) {
    const auto regular_at = [&](std::size_t position) {
        return position < bytes.size() && pdf_reader::is_regular(static_cast<unsigned char>(bytes[position]));
    };
    // Every occurrence is tried, each search starting one byte past the last hit. In "xBI BI" the
    // hit at 1 fails because "x" is regular, and the hit at 4 passes, with a space before it and
    // the end after it.
    for (std::size_t found = bytes.find(word); found != std::string_view::npos; found = bytes.find(word, found + 1)) {
        if ((found == 0 || !regular_at(found - 1)) && !regular_at(found + word.size())) return true;
    }
    return false;
}

std::string ContentToken::name(std::string_view bytes) const {
    const std::string_view raw = text(bytes);
    // An empty text stays empty, so substr(1) is never called on it.
    return decode_pdf_name(raw.empty() ? raw : raw.substr(1));
}

std::optional<ContentToken> next_content_token(std::string_view bytes, std::size_t position) {
    const std::size_t size = bytes.size();
    while (position < size) {
        const auto byte = static_cast<unsigned char>(bytes[position]);
        if (pdf_reader::is_white_space(byte)) {
            ++position;
        } else if (byte == '%') {
            // The comment ends at the next CR or LF. That byte stays in place and is skipped as
            // white space on the next turn of the loop.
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
            return ContentToken{ContentTokenKind::Opaque, start, pdf_reader::skip_literal_string(bytes, start).end};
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
            // Only a regular byte reaches this case, because "%" was consumed above and every
            // other delimiter has its own case, so the token is at least one byte long.
            return ContentToken{ContentTokenKind::Regular, start, end_of_run(bytes, start + 1)};
    }
}

std::string decode_pdf_name(std::string_view bytes) {
    std::string decoded;
    decoded.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        // Both bytes after "#" must exist. In "ab#4" the "#" at 2 has only one byte after it, so
        // it is copied as it is, followed by "4".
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
