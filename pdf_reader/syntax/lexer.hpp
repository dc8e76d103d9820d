#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pdf_reader {

enum class TokenKind : std::uint8_t {
    End,           // end of input
    Integer,
    Real,
    Name,          // text: the name bytes after #-decoding
    LiteralString, // text: the string bytes after escape processing
    HexString,     // text: the decoded bytes
    ArrayOpen,
    ArrayClose,
    DictionaryOpen,
    DictionaryClose,
    Keyword,       // a run of regular bytes that is not a number: true, obj, R, an operator ...
    Invalid,       // a byte or construct that cannot start a token, or an unterminated string
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t start = 0;     // offset of the token's first byte
    std::string_view raw;      // the bytes as written (names, keywords, numbers)
    std::string text;          // decoded bytes of names and strings
    std::int64_t integer = 0;
    float real = 0;
};

// Splits PDF bytes into tokens, skipping white space and comments. Never reads outside `bytes`.
class Lexer {
public:
    explicit Lexer(std::string_view bytes, std::size_t position = 0) : bytes_(bytes), position_(position) {}

    Token next();
    void skip_white_space_and_comments();

    std::size_t position() const { return position_; }
    void seek(std::size_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }
    std::string_view bytes() const { return bytes_; }

private:
    void read_literal_string(Token& token);
    void read_hex_string(Token& token);
    void read_name(Token& token);
    void read_regular(Token& token);

    std::string_view bytes_;
    std::size_t position_;
};

// Reads a PDF number (integer or real) from a whole regular-byte run. Returns false when the run
// is not a number. Integers too large for 64 bits become reals.
bool parse_number(std::string_view text, Token& token);

}  // namespace pdf_reader
