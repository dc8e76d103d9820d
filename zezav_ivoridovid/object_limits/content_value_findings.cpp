#include "zezav_ivoridovid/object_limits/content_value_findings.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <utility>

#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/object_limits/value_limits.hpp"

namespace zezav_ivoridovid {
namespace {

void append_tails(const std::vector<std::string>& tails, std::string_view prefix, std::optional<PdfObjectId> id,
                  std::vector<RuleFailure>& list) {
    for (const std::string& tail : tails) {
        std::string message(prefix);
        message += tail;
        append_retained(list, RuleFailure{std::move(message), id});
    }
}

bool is_hex_digit(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

// TAB, LF, FF, CR and SPACE: NUL counts as a character inside a content hexadecimal string.
bool is_hex_string_space(unsigned char byte) {
    return byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r' || byte == ' ';
}

}  // namespace

std::string shortest_float_text(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void ContentOperandLimits::measure(const pdf_reader::Object& scalar) {
    if (const auto integer = scalar.as_integer()) {
        if (*integer < value_limits::min_integer || *integer > value_limits::max_integer) {
            append_retained(integers_,
                            " contains integer value " + std::to_string(*integer) + " outside the PDF/A range");
        }
    } else if (const auto real = scalar.as_real()) {
        if (!(std::fabs(*real) <= static_cast<float>(value_limits::max_real_pdfa1))) {
            append_retained(reals_, " contains real value " + shortest_float_text(*real) + " outside the PDF/A-1 range");
        }
    } else if (const pdf_reader::PdfString* string = scalar.as_string()) {
        const std::size_t length = string->bytes.size();
        if (length > value_limits::max_string_pdfa2) {
            std::string tail = " contains a string of " + std::to_string(length) + " bytes";
            if (length > value_limits::max_string_pdfa1) append_retained(strings_pdfa1_, tail);
            append_retained(strings_pdfa2_, std::move(tail));
        }
    }
}

void ContentOperandLimits::flush(std::string_view location_and_operator, std::optional<PdfObjectId> stream_id,
                                 ContentExecutionSummary& summary) {
    append_tails(integers_, location_and_operator, stream_id, summary.integer_range);
    append_tails(reals_, location_and_operator, stream_id, summary.real_range);
    append_tails(strings_pdfa1_, location_and_operator, stream_id, summary.string_length_pdfa1);
    append_tails(strings_pdfa2_, location_and_operator, stream_id, summary.string_length_pdfa2);
    clear();
}

void ContentOperandLimits::clear() {
    integers_.clear();
    reals_.clear();
    strings_pdfa1_.clear();
    strings_pdfa2_.clear();
}

void inspect_content_syntax_limits(std::string_view bytes, std::string_view location,
                                   std::optional<PdfObjectId> stream_id, ContentExecutionSummary& summary) {
    std::size_t position = 0;
    while (position < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[position]);
        if (byte == '%') {
            while (position < bytes.size() && bytes[position] != '\r' && bytes[position] != '\n') ++position;
        } else if (byte == '(') {
            std::size_t nesting = 1;
            std::size_t length = 0;
            ++position;
            while (position < bytes.size() && nesting > 0) {
                const char c = bytes[position];
                if (c == '\\') {
                    length += position + 1 < bytes.size() ? 2 : 1;
                    position += 2;
                    continue;
                }
                ++position;
                if (c == '(') ++nesting;
                if (c == ')' && --nesting == 0) break;
                ++length;
            }
            if (nesting == 0) {
                std::string where(location);
                if (length > value_limits::max_string_pdfa1) {
                    append_retained(summary.string_length_pdfa1,
                                    RuleFailure{where + " contains a literal string longer than 65535 bytes", stream_id});
                }
                if (length > value_limits::max_string_pdfa2) {
                    append_retained(summary.string_length_pdfa2,
                                    RuleFailure{where + " contains a literal string longer than 32767 bytes", stream_id});
                }
            }
        } else if (byte == '<') {
            if (position + 1 < bytes.size() && bytes[position + 1] == '<') {
                position += 2;
                continue;
            }
            std::size_t digits = 0;
            ++position;
            while (position < bytes.size() && bytes[position] != '>') {
                const unsigned char c = static_cast<unsigned char>(bytes[position++]);
                if (is_hex_string_space(c)) continue;
                ++digits;
                if (!is_hex_digit(c)) summary.content_hex_invalid_character = true;
            }
            if (digits % 2 != 0) summary.content_hex_odd_length = true;
            if (position < bytes.size()) ++position;  // the closing ">"
        } else {
            ++position;
        }
    }
}

}  // namespace zezav_ivoridovid
