/*
 * Turns limit findings into one short string so a test can compare a whole summary against a
 * single expected value. The ObjectLimitsSummary overload writes a word for each non-empty list in
 * a fixed order; the SyntaxSummary overload starts from it and appends the two hexadecimal-string
 * flags.
 */
#pragma once

#include <string>
#include <utility>

#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid::testing {

// The non-empty limit lists as "name=count" words, so that expected findings fit in a table.
inline std::string findings_text(const ObjectLimitsSummary& limits) {
    // The order here is the order of the words, so expected strings must follow it;
    // too_many_indirect_objects is not written.
    const std::pair<const char*, std::size_t> lists[] = {
        {"integer", limits.integers_out_of_range.size()}, {"real1", limits.reals_beyond_pdfa1.size()},
        {"real2", limits.reals_beyond_pdfa2.size()},      {"tiny", limits.reals_below_minimum.size()},
        {"string1", limits.strings_beyond_65535.size()},  {"string2", limits.strings_beyond_32767.size()},
        {"name", limits.names_beyond_127.size()},         {"array", limits.arrays_beyond_8191.size()},
        {"dictionary", limits.dictionaries_beyond_4095.size()},
    };
    std::string text;
    for (const auto& [name, count] : lists) {
        // A space goes only between words, so one finding gives "integer=1" and none gives an
        // empty string.
        if (count > 0) text += std::string(text.empty() ? "" : " ") + name + "=" + std::to_string(count);
    }
    return text;
}

// The lists followed by the scanner's hexadecimal-string flags.
inline std::string findings_text(const SyntaxSummary& summary) {
    std::string text = findings_text(summary.object_limits);
    // Flags always get a leading space, so a summary with only a flag gives " odd-hex", as the
    // tests expect.
    if (summary.hex_string_odd_length) text += " odd-hex";
    if (summary.hex_string_invalid_character) text += " bad-hex";
    return text;
}

}  // namespace zezav_ivoridovid::testing
