#pragma once

#include <optional>
#include <string_view>

namespace zezav_ivoridovid {

bool is_postscript_whitespace(char c);
bool is_postscript_delimiter(char c);
// The value of a hexadecimal digit (either case); -1 for any other byte.
int hex_digit_value(char c);

// The tokens of PostScript text (CMaps, the clear text of Type 1 programs), one at a time, so
// that programs of millions of tokens are read without holding them all. Tokens end at
// whitespace and at delimiters: "<41><0041>" is two hexadecimal strings, "/a/b" two names.
// A hexadecimal string "<...>", a string "(...)" with nested parentheses and escapes, "<<", ">>",
// "[", "]", "{" and "}" are tokens of their own; "%" starts a comment to the end of the line.
// An unterminated string or hexadecimal string runs to the end of the text.
class PostScriptTokenizer {
public:
    explicit PostScriptTokenizer(std::string_view text) : text_(text) {}

    std::optional<std::string_view> next();
    // Where the next token would start the search: just after the last token.
    std::size_t position() const { return position_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace zezav_ivoridovid
