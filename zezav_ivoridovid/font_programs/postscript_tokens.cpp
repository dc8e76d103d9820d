/*
 * Splits PostScript text into tokens without copying it. next skips whitespace and comments from
 * the saved position, decides the token's kind from its first byte, and returns a view into the
 * text. It leaves position_ just past the token, so each call continues where the last one
 * stopped. The byte-class helpers decide where a name or number ends.
 */
#include "zezav_ivoridovid/font_programs/postscript_tokens.hpp"

namespace zezav_ivoridovid {

bool is_postscript_whitespace(char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == '\0';
}

bool is_postscript_delimiter(char c) {
    switch (c) {
        case '%':
        case '(':
        case ')':
        case '/':
        case '<':
        case '>':
        case '[':
        case ']':
        case '{':
        case '}':
            return true;
        default:
            return false;
    }
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string_view> PostScriptTokenizer::next() {
    const std::size_t size = text_.size();
    while (position_ < size) {
        const char c = text_[position_];
        if (is_postscript_whitespace(c)) {
            ++position_;
            continue;
        }
        if (c == '%') {
            while (position_ < size && text_[position_] != '\n' && text_[position_] != '\r') ++position_;
            continue;
        }
        const std::size_t start = position_;
        if (c == '<' || c == '>') {
            if (position_ + 1 < size && text_[position_ + 1] == c) {
                position_ += 2;
            } else if (c == '<') {
                const std::size_t close = text_.find('>', position_);
                // A hexadecimal string takes everything up to the first '>', whitespace included,
                // so "<41 42>" is a single token.
                position_ = close == std::string_view::npos ? size : close + 1;
            } else {
                ++position_;
            }
        } else if (c == '(') {
            // Depth starts at 0 because the loop reads the opening parenthesis itself. In
            // "(a(b)c)" the depth goes 1, 2, 1, 0, and the token ends at the last byte.
            std::size_t depth = 0;
            while (position_ < size) {
                const char s = text_[position_++];
                if (s == '\\') {
                    // An escape skips the next byte, so "\)" neither closes the string nor changes
                    // the depth.
                    ++position_;
                } else if (s == '(') {
                    ++depth;
                } else if (s == ')' && --depth == 0) {
                    break;
                }
            }
            // A backslash as the last byte steps one past the end, and this brings the position
            // back inside the text.
            if (position_ > size) position_ = size;
        } else if (c == '[' || c == ']' || c == '{' || c == '}' || c == ')') {
            ++position_;
        } else {
            ++position_;  // a leading "/" belongs to the name
            while (position_ < size && !is_postscript_whitespace(text_[position_]) &&
                   !is_postscript_delimiter(text_[position_]))
                ++position_;
        }
        return text_.substr(start, position_ - start);
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
