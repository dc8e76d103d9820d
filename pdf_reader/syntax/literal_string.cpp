#include "pdf_reader/syntax/literal_string.hpp"

namespace pdf_reader {
namespace {

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// One loop for both readings, so that skipping and decoding cannot disagree on where a string
// ends; `text` is null when only the end is wanted.
template <bool decoding>
LiteralStringScan scan(std::string_view bytes, std::size_t open, std::string* text, std::size_t max_nesting) {
    std::size_t position = open + 1;
    std::size_t depth = 1;
    while (position < bytes.size()) {
        const char c = bytes[position++];
        if (c == '\\') {
            if (position >= bytes.size()) break;
            const char e = bytes[position++];
            if constexpr (decoding) {
                switch (e) {
                    case 'n': text->push_back('\n'); break;
                    case 'r': text->push_back('\r'); break;
                    case 't': text->push_back('\t'); break;
                    case 'b': text->push_back('\b'); break;
                    case 'f': text->push_back('\f'); break;
                    case '\r':  // a backslash before an end of line continues the string on the next line
                        if (position < bytes.size() && bytes[position] == '\n') ++position;
                        break;
                    case '\n':
                        break;
                    default:
                        if (is_octal(e)) {
                            int value = e - '0';
                            for (int digits = 1; digits < 3 && position < bytes.size() && is_octal(bytes[position]);
                                 ++digits) {
                                value = value * 8 + (bytes[position++] - '0');
                            }
                            text->push_back(static_cast<char>(value & 0xFF));
                        } else {
                            text->push_back(e);  // \( \) \\ and unknown escapes stand for the byte itself
                        }
                }
            }
            continue;
        }
        if (c == '(') {
            if (depth >= max_nesting) return {position, LiteralStringStop::TooDeep};
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) return {position, LiteralStringStop::Closed};
        } else if (c == '\r') {
            if constexpr (decoding) {  // an unescaped end of line reads as a single LF
                if (position < bytes.size() && bytes[position] == '\n') ++position;
                text->push_back('\n');
                continue;
            }
        }
        if constexpr (decoding) text->push_back(c);
    }
    return {bytes.size(), LiteralStringStop::Unterminated};
}

}  // namespace

LiteralStringScan skip_literal_string(std::string_view bytes, std::size_t open) {
    return scan<false>(bytes, open, nullptr, unlimited_nesting);
}

LiteralStringScan read_literal_string(std::string_view bytes, std::size_t open, std::string& text,
                                      std::size_t max_nesting) {
    return scan<true>(bytes, open, &text, max_nesting);
}

}  // namespace pdf_reader
