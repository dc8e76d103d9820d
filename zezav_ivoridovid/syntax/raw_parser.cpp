/*
 * Reads PDF values by recursive descent over a byte view, moving a single cursor `pos_`.
 * `parse_value` skips white space and comments, then picks a reader from the first byte: number,
 * literal or hex string, name, array, dictionary, keyword, or a catch-all token. Arrays and
 * dictionaries call `parse_value` again with depth + 1, so the depth checks and the shared
 * `values_parsed_` counter bound the whole tree. A failing reader returns nothing and leaves
 * `pos_` wherever it stopped. Integers are read with 128-bit precision, and one in 32-bit range
 * followed by a reference tail becomes a reference.
 */
#include "zezav_ivoridovid/syntax/raw_parser.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/literal_string.hpp"
#include "pdf_reader/syntax/reference_lookahead.hpp"

namespace zezav_ivoridovid {
namespace {

using UnsignedRawInteger = unsigned __int128;

// The largest signed 128-bit value, 2^127 − 1, made by shifting the top bit out of an all-ones
// unsigned value; a negative literal may reach one more, the magnitude of the minimum.
constexpr UnsignedRawInteger max_raw_integer = ~UnsignedRawInteger{0} >> 1;

// Decimal digits as an unsigned number no greater than `limit`; nothing on overflow.
std::optional<UnsignedRawInteger> convert_digits(std::string_view digits, UnsignedRawInteger limit) {
    UnsignedRawInteger value = 0;
    for (const char digit : digits) {
        const unsigned d = static_cast<unsigned>(digit - '0');
        // The test value > (limit − d) / 10 is the same as value * 10 + d > limit, but it cannot
        // overflow. With limit 255 and value 25: d = 6 gives 249 / 10 = 24, so 256 is rejected; d
        // = 5 gives 25, so 255 is kept.
        if (value > (limit - d) / 10) return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

}  // namespace

// Out-of-range texts are huge when a nonzero digit precedes the point and tiny otherwise.
double convert_real(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On result_out_of_range, from_chars leaves `value` untouched, so it is set here. Only the
    // part before the point is inspected: "000.0…01" with hundreds of zeros gives 0.0, while a
    // 400-digit integer part gives infinity.
    if (error == std::errc::result_out_of_range) {
        const std::string_view whole = text.substr(0, text.find('.'));
        const bool huge = whole.find_first_not_of('0') != std::string_view::npos;
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// Clamping the start to the input size makes at_end true for an out-of-range start, so no reader
// indexes past the bytes.
RawParser::RawParser(std::string_view bytes, std::size_t start, std::size_t max_depth, std::size_t value_budget)
    : bytes_(bytes), pos_(std::min(start, bytes.size())), max_depth_(max_depth), value_budget_(value_budget) {}

RawParser RawParser::with_limits(std::string_view bytes, std::size_t start, const SafetyLimits& limits) {
    return RawParser(bytes, start, limits.max_reference_depth, limits.max_object_count);
}

RawParser RawParser::with_fixed_limits(std::string_view bytes, std::size_t start) {
    return RawParser(bytes, start, fixed_max_depth, fixed_value_budget);
}

// A comment is skipped up to its EOL byte but not past it; the next iteration consumes that byte
// as white space. A comment with no EOL leaves `pos_` at the end and returns false, which every
// caller treats as a failed parse.
bool RawParser::skip_space_and_comments() {
    while (pos_ < bytes_.size()) {
        const auto byte = static_cast<unsigned char>(bytes_[pos_]);
        if (pdf_reader::is_white_space(byte)) {
            ++pos_;
        } else if (byte == '%') {
            const std::size_t eol = bytes_.find_first_of("\r\n", pos_);
            if (eol == std::string_view::npos) {
                pos_ = bytes_.size();
                return false;
            }
            pos_ = eol;
        } else {
            break;
        }
    }
    return true;
}

bool RawParser::consume_keyword(std::string_view keyword) {
    // The boundary check keeps "nullx" or "trueish" from matching a keyword.
    if (bytes_.substr(pos_).starts_with(keyword) && pdf_reader::is_token_boundary(bytes_, pos_ + keyword.size())) {
        pos_ += keyword.size();
        return true;
    }
    return false;
}

std::optional<RawValue> RawParser::parse_value(std::size_t depth) {
    // These limits are checked before anything is consumed. The budget counts every call that gets
    // past the space skip, including one that then meets the end of input; with the fixed budget,
    // call 32769 returns nothing.
    if (depth > max_depth_ || depth > nesting_ceiling || values_parsed_ >= value_budget_) return std::nullopt;
    if (!skip_space_and_comments()) return std::nullopt;
    ++values_parsed_;
    if (at_end()) return std::nullopt;

    const auto first = static_cast<unsigned char>(bytes_[pos_]);
    if (pdf_reader::is_digit(first) || first == '+' || first == '-' || first == '.') return parse_number();
    switch (first) {
        case '(': return parse_literal_string();
        case '/': return parse_name();
        case '<':
            // "<<" opens a dictionary; a single '<' opens a hex string.
            if (pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '<') return parse_dictionary(depth);
            return parse_hex_string();
        case '[': return parse_array(depth);
        case 'n':
            // A failed keyword match falls to parse_other, which swallows the whole
            // regular-character run, so "nul" or "trueish" becomes RawOther.
            if (consume_keyword("null")) return RawValue{RawNull{}};
            return parse_other();
        case 't':
            if (consume_keyword("true")) return RawValue{true};
            return parse_other();
        case 'f':
            if (consume_keyword("false")) return RawValue{false};
            return parse_other();
        default: return parse_other();
    }
}

RawValue RawParser::parse_other() {
    // A closing delimiter cannot start a value: it is reported without being consumed.
    if (pdf_reader::is_delimiter(static_cast<unsigned char>(bytes_[pos_]))) return RawValue{RawOther{}};
    // The token runs up to white space or a delimiter, so RawOther always consumes at least one
    // byte here.
    while (pos_ < bytes_.size() && !pdf_reader::is_white_space(static_cast<unsigned char>(bytes_[pos_])) &&
           !pdf_reader::is_delimiter(static_cast<unsigned char>(bytes_[pos_]))) {
        ++pos_;
    }
    return RawValue{RawOther{}};
}

int RawParser::hex_digit_at(std::size_t pos) const {
    return pos < bytes_.size() ? pdf_reader::hex_value(static_cast<unsigned char>(bytes_[pos])) : -1;
}

// Returns 0 and leaves the cursor in place when no digit is there.
std::size_t RawParser::skip_digits() {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && pdf_reader::is_digit(static_cast<unsigned char>(bytes_[pos_]))) ++pos_;
    return pos_ - start;
}

// Scans an optional sign, then digits with at most one point; a second point ends the token, so
// "1.2.3" reads "1.2" and leaves ".3". "+", "-" or "." with no digit gives nothing, with the
// cursor already past those bytes.
std::optional<RawValue> RawParser::parse_number() {
    const std::size_t start = pos_;
    const bool negative = bytes_[pos_] == '-';
    if (bytes_[pos_] == '+' || bytes_[pos_] == '-') ++pos_;
    const std::size_t digits_start = pos_;
    std::size_t digit_count = 0;
    bool has_point = false;
    for (; pos_ < bytes_.size(); ++pos_) {
        const auto byte = static_cast<unsigned char>(bytes_[pos_]);
        if (pdf_reader::is_digit(byte)) {
            ++digit_count;
        } else if (byte == '.' && !has_point) {
            has_point = true;
        } else {
            break;
        }
    }
    if (digit_count == 0) return std::nullopt;
    if (has_point) return RawValue{convert_real(bytes_.substr(start, pos_ - start))};

    const auto magnitude = convert_digits(bytes_.substr(digits_start, pos_ - digits_start),
                                          negative ? max_raw_integer + 1 : max_raw_integer);
    if (!magnitude) return RawValue{RawOther{}};
    // The conversion of the unsigned negation is exact (two's complement), including the minimum.
    const RawInteger value = static_cast<RawInteger>(negative ? UnsignedRawInteger{0} - *magnitude : *magnitude);

    // Only a non-negative integer in 32-bit range can be an object number. When reference_tail
    // finds a generation and end after it, as in "12 0 R", the cursor jumps past the tail.
    // Otherwise the plain integer is kept and the cursor stays just after its digits.
    if (value >= 0 && value <= std::numeric_limits<std::uint32_t>::max()) {
        if (const auto tail = pdf_reader::reference_tail(bytes_, pos_)) {
            pos_ = tail->end;
            return RawValue{RawReference{static_cast<std::uint32_t>(value), tail->generation}};
        }
    }
    return RawValue{value};
}

std::optional<RawValue> RawParser::parse_name() {
    auto name = read_name();
    if (!name) return std::nullopt;
    return RawValue{RawName{std::move(*name)}};
}

// The name ends at white space or a delimiter, and "/" alone gives an empty name. A '#' becomes
// one byte only when two hex digits follow: "/A#20B" gives "A B", while "/A#2 " keeps "A#2"
// literally.
std::optional<std::string> RawParser::read_name() {
    if (at_end() || bytes_[pos_] != '/') return std::nullopt;
    ++pos_;
    std::string name;
    while (pos_ < bytes_.size()) {
        const auto byte = static_cast<unsigned char>(bytes_[pos_]);
        if (pdf_reader::is_white_space(byte) || pdf_reader::is_delimiter(byte)) break;
        const int high = byte == '#' ? hex_digit_at(pos_ + 1) : -1;
        const int low = high >= 0 ? hex_digit_at(pos_ + 2) : -1;
        if (low >= 0) {
            name.push_back(static_cast<char>(high << 4 | low));
            pos_ += 3;
        } else {
            name.push_back(static_cast<char>(byte));
            ++pos_;
        }
    }
    return name;
}

std::optional<RawValue> RawParser::parse_literal_string() {
    if (at_end() || bytes_[pos_] != '(') return std::nullopt;
    std::string text;
    // The scanner receives `max_depth_` as its limit. The cursor moves to the scan's end even when
    // the string is unclosed, and that case yields nothing.
    const pdf_reader::LiteralStringScan scan = pdf_reader::read_literal_string(bytes_, pos_, text, max_depth_);
    pos_ = scan.end;
    if (!scan.closed()) return std::nullopt;
    return RawValue{RawString{std::move(text)}};
}

std::optional<RawValue> RawParser::parse_hex_string() {
    if (at_end() || bytes_[pos_] != '<') return std::nullopt;
    ++pos_;
    RawString string;
    string.hexadecimal = true;
    int pending_high = -1;
    while (pos_ < bytes_.size()) {
        // White space is skipped without counting. Every other byte counts as a written digit; a
        // non-hex byte counts as nibble 0 and clears digits_valid.
        const auto byte = static_cast<unsigned char>(bytes_[pos_++]);
        if (byte == '>') {
            // An odd digit count pads the last nibble with zero: "<ABC>" gives bytes 0xAB 0xC0 and
            // a written_digit_count of 3. A missing '>' yields nothing once the input runs out.
            if (pending_high >= 0) string.bytes.push_back(static_cast<char>(pending_high << 4));
            return RawValue{std::move(string)};
        }
        if (pdf_reader::is_white_space(byte)) continue;
        ++string.written_digit_count;
        int nibble = pdf_reader::hex_value(byte);
        if (nibble < 0) {
            nibble = 0;
            string.digits_valid = false;
        }
        if (pending_high < 0) {
            pending_high = nibble;
        } else {
            string.bytes.push_back(static_cast<char>(pending_high << 4 | nibble));
            pending_high = -1;
        }
    }
    return std::nullopt;
}

std::optional<RawValue> RawParser::parse_array(std::size_t depth) {
    if (at_end() || bytes_[pos_] != '[') return std::nullopt;
    ++pos_;
    RawArray items;
    while (true) {
        if (!skip_space_and_comments()) return std::nullopt;
        if (!at_end() && bytes_[pos_] == ']') {
            ++pos_;
            return RawValue{std::move(items)};
        }
        // Saving the position lets the loop detect a call that returned RawOther without consuming
        // anything.
        const std::size_t before = pos_;
        auto item = parse_value(depth + 1);
        // A stray closing delimiter would be reported again and again without progress.
        if (!item || pos_ == before) return std::nullopt;
        items.push_back(std::move(*item));
    }
}

// Keys go through read_name directly, so they use no budget or depth, and a non-name key fails the
// whole dictionary. A key placed directly before ">>" gets the RawOther that parse_other returns
// for that unconsumed delimiter, and the next pass then closes the dictionary.
std::optional<RawValue> RawParser::parse_dictionary(std::size_t depth) {
    if (!bytes_.substr(pos_).starts_with("<<")) return std::nullopt;
    pos_ += 2;
    RawDictionary entries;
    while (true) {
        if (!skip_space_and_comments()) return std::nullopt;
        if (bytes_.substr(pos_).starts_with(">>")) {
            pos_ += 2;
            return RawValue{std::move(entries)};
        }
        auto key = read_name();
        if (!key) return std::nullopt;
        auto value = parse_value(depth + 1);
        // A single failed value discards the whole dictionary.
        if (!value) return std::nullopt;
        entries.push_back({std::move(*key), std::move(*value)});
    }
}

}  // namespace zezav_ivoridovid
