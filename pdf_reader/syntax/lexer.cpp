/*
 * Turns PDF bytes into tokens one call at a time. next() skips white space and comments, picks a
 * reader by the first byte, and sets the token's raw bytes from its start to the new position.
 * Strings, hex strings and names are decoded into token.text. Runs of regular bytes go through
 * parse_number and become Integer or Real, and otherwise Keyword. Stray closers and malformed
 * strings become Invalid tokens that still consume bytes, so repeated calls always advance.
 */
#include "pdf_reader/syntax/lexer.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/literal_string.hpp"

namespace pdf_reader {

void Lexer::skip_white_space_and_comments() {
    position_ = pdf_reader::skip_white_space_and_comments(bytes_, position_);
}

Token Lexer::next() {
    skip_white_space_and_comments();
    Token token;
    token.start = position_;
    // At the end of the bytes the token stays End, with an empty raw view.
    if (position_ >= bytes_.size()) return token;
    const char c = bytes_[position_];
    switch (c) {
        case '(':
            read_literal_string(token);
            break;
        case '<':
            if (position_ + 1 < bytes_.size() && bytes_[position_ + 1] == '<') {
                token.kind = TokenKind::DictionaryOpen;
                position_ += 2;
            } else {
                read_hex_string(token);
            }
            break;
        case '>':
            if (position_ + 1 < bytes_.size() && bytes_[position_ + 1] == '>') {
                token.kind = TokenKind::DictionaryClose;
                position_ += 2;
            } else {
                // A lone '>' cannot start a token; consuming it lets the next call make progress.
                token.kind = TokenKind::Invalid;
                ++position_;
            }
            break;
        case '[':
            token.kind = TokenKind::ArrayOpen;
            ++position_;
            break;
        case ']':
            token.kind = TokenKind::ArrayClose;
            ++position_;
            break;
        case '/':
            read_name(token);
            break;
        case ')':
        case '{':
        case '}':
            token.kind = TokenKind::Invalid;
            ++position_;
            break;
        default:
            read_regular(token);
            break;
    }
    // raw covers every byte this token consumed, including string delimiters and undecoded
    // escapes.
    token.raw = bytes_.substr(token.start, position_ - token.start);
    return token;
}

void Lexer::read_literal_string(Token& token) {
    const LiteralStringScan scan = pdf_reader::read_literal_string(bytes_, position_, token.text);
    position_ = scan.end;
    token.kind = scan.closed() ? TokenKind::LiteralString : TokenKind::Invalid;
}

void Lexer::read_hex_string(Token& token) {
    ++position_;  // '<'
    // With no '>', close is the end of the bytes, so the digit loop stays bounded.
    const std::size_t close = std::min(bytes_.find('>', position_), bytes_.size());
    // Digits are written straight into a buffer of the most bytes the digits can make.
    std::string& out = token.text;
    // The size is rounded up for an odd count: "<A1B>" leaves 3 bytes before close and reserves (3
    // + 1) / 2 = 2 output bytes. White space counted here only makes the buffer larger than
    // needed.
    out.resize((close - position_ + 1) / 2);
    std::size_t length = 0;
    int high = -1;
    for (; position_ < close; ++position_) {
        const auto c = static_cast<unsigned char>(bytes_[position_]);
        if (is_white_space(c)) continue;
        const int value = hex_value(c);
        // A byte that is neither hex nor white space stops the loop short of close, which makes
        // the token Invalid below.
        if (value < 0) break;
        if (high < 0) {
            high = value;
        } else {
            out[length++] = static_cast<char>((high << 4) | value);
            high = -1;
        }
    }
    if (position_ == close && close < bytes_.size()) {
        ++position_;  // '>'
        // An odd final digit gets a zero low nibble, so "<A1B>" decodes to 0xA1 0xB0.
        if (high >= 0) out[length++] = static_cast<char>(high << 4);
        out.resize(length);
        token.kind = TokenKind::HexString;
        return;
    }
    // A bad digit or no '>': the rest of the string up to '>' belongs to this invalid token.
    out.clear();
    // Stepping past the '>' puts the lexer back in step after the bad string.
    position_ = close < bytes_.size() ? close + 1 : close;
    token.kind = TokenKind::Invalid;
}

void Lexer::read_name(Token& token) {
    ++position_;  // '/'
    std::string& out = token.text;
    std::size_t end = position_;
    while (end < bytes_.size() && is_regular(static_cast<unsigned char>(bytes_[end]))) ++end;
    const std::string_view written = bytes_.substr(position_, end - position_);
    if (written.find('#') == std::string_view::npos) {  // nearly every name: no escapes to decode
        out.assign(written);
        position_ = end;
        token.kind = TokenKind::Name;
        return;
    }
    // The slow path reads the same run again from position_, decoding #xx pairs. A '#' that is not
    // followed by two hex digits stays as written.
    while (position_ < bytes_.size() && is_regular(static_cast<unsigned char>(bytes_[position_]))) {
        const char c = bytes_[position_];
        if (c == '#' && position_ + 2 < bytes_.size() && hex_value(bytes_[position_ + 1]) >= 0 &&
            hex_value(bytes_[position_ + 2]) >= 0) {
            // For example, "A#20B" decodes to "A B".
            out.push_back(static_cast<char>(hex_value(bytes_[position_ + 1]) * 16 + hex_value(bytes_[position_ + 2])));
            position_ += 3;
        } else {
            out.push_back(c);
            ++position_;
        }
    }
    token.kind = TokenKind::Name;
}

void Lexer::read_regular(Token& token) {
    const std::size_t start = position_;
    while (position_ < bytes_.size() && is_regular(static_cast<unsigned char>(bytes_[position_]))) ++position_;
    if (position_ == start) {  // cannot happen for regular bytes; guards against a stuck lexer
        ++position_;
        token.kind = TokenKind::Invalid;
        return;
    }
    const auto text = bytes_.substr(start, position_ - start);
    // On success parse_number has already set token.kind. Any other run, such as obj, R or true,
    // is a keyword.
    token.kind = parse_number(text, token) ? token.kind : TokenKind::Keyword;
}

bool parse_number(std::string_view text, Token& token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integer_start = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    const std::size_t integer_digits = i - integer_start;
    // Nothing follows the digits, so the run is an integer or, with no digits at all, not a
    // number.
    if (i == text.size()) {
        if (integer_digits == 0) return false;
        if (integer_digits <= 18) {  // below 10^18, no overflow
            std::int64_t magnitude = 0;
            for (std::size_t j = integer_start; j < i; ++j) magnitude = magnitude * 10 + (text[j] - '0');
            token.kind = TokenKind::Integer;
            token.integer = negative ? -magnitude : magnitude;
            return true;
        }
        std::uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(text.data() + integer_start, text.data() + i, magnitude);
        // A negative value may reach 2^63, because -2^63 is the smallest int64.
        const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
        if (error == std::errc{} && end == text.data() + i && magnitude <= limit) {
            token.kind = TokenKind::Integer;
            // The negation is done in unsigned arithmetic, so a magnitude of 2^63 never overflows
            // a signed type.
            token.integer = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
            return true;
        }
        // Too large for 64 bits: read as a real below.
    } else if (text[i] != '.') {
        return false;
    }
    std::size_t fraction_digits = 0;
    // Coming from the too-large integer case, i is already at the end, so there is no fraction.
    if (i < text.size()) {
        ++i;  // '.'
        const std::size_t fraction_start = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        fraction_digits = i - fraction_start;
        // A second '.' or any other byte rejects the run; "1.2.3" is not a number.
        if (i != text.size()) return false;
    }
    // A lone "." or "-." has no digits and is not a number.
    if (integer_digits + fraction_digits == 0) return false;
    if (integer_digits + fraction_digits <= 15) {
        // Fifteen digits fit a double exactly, and so does every power of ten up to 10^22: one
        // correctly rounded division gives the value from_chars would, without its cost.
        static constexpr double powers_of_ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t digits = 0;
        for (std::size_t j = integer_start; j < text.size(); ++j)
            if (text[j] != '.') digits = digits * 10 + static_cast<std::uint64_t>(text[j] - '0');
        // For example, "-12.50" gives digits 1250 and fraction_digits 2; 1250 / 100 = 12.5, which
        // is then negated.
        const double value = static_cast<double>(digits) / powers_of_ten[fraction_digits];
        token.kind = TokenKind::Real;
        // Stored as a float, so precision beyond about seven significant digits is lost.
        token.real = static_cast<float>(negative ? -value : value);
        return true;
    }
    double value = 0;
    // Long forms go to from_chars starting after the sign, which is applied afterwards.
    const auto [end, error] = std::from_chars(text.data() + integer_start, text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (end != text.data() + text.size() || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        return false;
    }
    if (error == std::errc::result_out_of_range) {
        // Either far too large or far too small for a double.
        const auto integer_part = text.substr(integer_start, integer_digits);
        // An all-zero integer part means the value is below 1 and underflowed, so it reads as 0.
        // Any other integer part overflowed and reads as infinity.
        value = integer_part.find_first_not_of('0') == std::string_view::npos ? 0.0
                                                                               : std::numeric_limits<double>::infinity();
    }
    token.kind = TokenKind::Real;
    token.real = static_cast<float>(negative ? -value : value);
    return true;
}

}  // namespace pdf_reader
