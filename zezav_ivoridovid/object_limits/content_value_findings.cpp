/*
 * Measures content-stream operands against the PDF/A implementation limits and turns the findings
 * into summary entries. While operands are parsed, ContentOperandLimits collects offending values
 * as text: measure handles integers and strings, and measure_real handles reals. flush then fills
 * each rule's wording with the operator's location, appends the findings to the
 * ContentExecutionSummary lists, and clears the buffers for the next operator.
 * scan_balanced_content_syntax works on the raw bytes instead, recording long literal strings and
 * hexadecimal faults from the syntax scan. Both the buffers and the summary lists are filled
 * through append_retained.
 */
#include "zezav_ivoridovid/object_limits/content_value_findings.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <utility>

#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/content_support/content_syntax_scan.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"
#include "zezav_ivoridovid/object_limits/value_limits.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"

namespace zezav_ivoridovid {
namespace {

// Hands each waiting value over as the rule's wording `index`, filled with the location, the value
// and the range (where the wording names one).
void append_filled(const std::vector<std::string>& values, const Rule& rule, std::size_t index,
                   std::string_view location, std::string_view range, std::optional<PdfObjectId> id,
                   std::vector<RuleFailure>& list) {
    // Each value gives one failure, all with the same location and stream id; append_retained
    // applies the list's bound.
    for (const std::string& value : values) {
        append_retained(list, RuleFailure{filled(rule.message, index, {location, value, range}), id});
    }
}

// The shortest text that reads back as the same double, with an exponent where that is shorter.
std::string shortest_double_text(double value) {
    // If to_chars fails, the result is an empty string rather than uninitialised bytes.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

}  // namespace

std::string shortest_float_text(float value) {
    // Non-finite values get fixed spellings; only infinity keeps its sign.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // Fixed format without a precision gives the shortest round-trip digits without an exponent.
    // For example, 40000.0f prints as 40000, and the largest float prints all 39 of its integer
    // digits, which fits in 64 chars.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void ContentOperandLimits::measure(const pdf_reader::Object& scalar) {
    if (const auto integer = scalar.as_integer()) {
        // The text recorded is the decimal integer itself.
        if (*integer < value_limits::min_integer || *integer > value_limits::max_integer) {
            append_retained(integers_, std::to_string(*integer));
        }
    } else if (const pdf_reader::PdfString* string = scalar.as_string()) {
        const std::size_t length = string->bytes.size();
        // Only strings past the smaller PDF/A-2 limit are recorded, and only their length. A
        // 40,000-byte string goes to the PDF/A-2 list only; a 70,000-byte string goes to both
        // lists.
        if (length > value_limits::max_string_pdfa2) {
            std::string text = std::to_string(length);
            if (length > value_limits::max_string_pdfa1) append_retained(strings_pdfa1_, text);
            append_retained(strings_pdfa2_, std::move(text));
        }
    }
}

void ContentOperandLimits::measure_real(float value, std::string_view written) {
    const float magnitude = std::fabs(value);
    // An integer too large for 64 bits is read as a real; it is still an integer out of range.
    if (magnitude >= 9.2e18F && written.find('.') == std::string_view::npos) {
        append_retained(integers_, std::string(written));
        return;
    }
    // The negated comparison also catches NaN and infinity, since they fail every <= test.
    if (!(magnitude <= static_cast<float>(value_limits::max_real_pdfa1))) {
        append_retained(reals_, shortest_float_text(value));
    }
    // The PDF/A-2/3 limits lie at the edges of 32-bit floats, which round across them: a real
    // near them is judged as written, read as the reals of objects are. Most reals are far inside.
    if (magnitude >= 1.2e-38F && magnitude <= 3.4e38F) return;
    // A zero whose text has no nonzero digit, such as 0.000, is a true zero. An underflowed value
    // like 1e-50 still has digits, so it goes on.
    if (magnitude == 0 && written.find_first_of("123456789") == std::string_view::npos) return;
    // The written text is read again as a double, so the limit is judged on the value as written,
    // not as rounded to float.
    const double exact = convert_real(written);
    if (!(std::fabs(exact) <= value_limits::max_real_pdfa2)) {
        append_retained(reals_pdfa2_, shortest_double_text(exact));
    } else if (exact != 0 && std::fabs(exact) < value_limits::min_nonzero_real) {
        append_retained(reals_below_minimum_, shortest_double_text(exact));
    }
}

void ContentOperandLimits::flush(std::string_view location_and_operator, std::optional<PdfObjectId> stream_id,
                                 ContentExecutionSummary& summary) {
    namespace rules = object_limits_rules;
    const std::string_view at = location_and_operator;
    // Integers and reals below the minimum pass an empty range. The real range passes "1" or "2/3"
    // to fill the part slot of wording 1.
    append_filled(integers_, rules::integer_range, 1, at, {}, stream_id, summary.integer_range);
    append_filled(reals_, rules::real_range, 1, at, "1", stream_id, summary.real_range);
    append_filled(reals_pdfa2_, rules::real_range, 1, at, "2/3", stream_id, summary.real_range_pdfa2);
    append_filled(reals_below_minimum_, rules::real_minimum, 1, at, {}, stream_id, summary.real_minimum);
    // String lengths use wording 2, which states the byte count.
    append_filled(strings_pdfa1_, rules::string_length, 2, at, {}, stream_id, summary.string_length_pdfa1);
    append_filled(strings_pdfa2_, rules::string_length, 2, at, {}, stream_id, summary.string_length_pdfa2);
    // Clearing here reports each operator's findings once, under that operator only.
    clear();
}

void ContentOperandLimits::clear() {
    integers_.clear();
    reals_.clear();
    reals_pdfa2_.clear();
    reals_below_minimum_.clear();
    strings_pdfa1_.clear();
    strings_pdfa2_.clear();
}

bool scan_balanced_content_syntax(std::string_view bytes, std::string_view location,
                                  std::optional<PdfObjectId> stream_id, ContentExecutionSummary& summary) {
    // The scan is given the PDF/A-2 limit, so it lists only literals longer than that.
    const ContentSyntaxScan scan = scan_content_syntax(bytes, value_limits::max_string_pdfa2);
    // An unbalanced stream records nothing and returns false.
    if (!scan.balanced) return false;
    // These findings use wording 1, which names the limit exceeded rather than the length. For
    // example, a 40,000-byte literal is reported as longer than 32767 bytes, for PDF/A-2 only.
    for (const std::size_t length : scan.long_literal_lengths) {
        const Rule& rule = object_limits_rules::string_length;
        if (length > value_limits::max_string_pdfa1) {
            append_retained(summary.string_length_pdfa1,
                            RuleFailure{filled(rule.message, 1, {location, "65535"}), stream_id});
        }
        append_retained(summary.string_length_pdfa2, RuleFailure{filled(rule.message, 1, {location, "32767"}), stream_id});
    }
    // The hex flags are only ever set, never cleared, so one flag covers every stream scanned into
    // the summary.
    if (scan.hex_odd_length) summary.content_hex_odd_length = true;
    if (scan.hex_invalid_character) summary.content_hex_invalid_character = true;
    return true;
}

}  // namespace zezav_ivoridovid
