#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/raw_value.hpp"

namespace zezav_ivoridovid {

// A decimal number as written (sign, digits, at most one point) as a double, the way the raw
// parser reads reals: texts beyond the range of doubles become infinity or zero, keeping their sign.
double convert_real(std::string_view text);

// Parses PDF values straight from the bytes, one region per instance. Every operation answers
// "nothing" on malformed input; the nesting limit and the budget of value parses bound the work.
class RawParser {
public:
    // Limits of the repair step and the linearization test, which do not follow the run's limits.
    static constexpr std::size_t fixed_max_depth = 128;
    static constexpr std::size_t fixed_value_budget = 32768;

    // Whatever the configured depth, nesting beyond this fails, so that the recursion stays
    // well inside any thread's stack.
    static constexpr std::size_t nesting_ceiling = 512;

    RawParser(std::string_view bytes, std::size_t start, std::size_t max_depth, std::size_t value_budget);

    // The run's limits: nesting from max_reference_depth, budget from max_object_count.
    static RawParser with_limits(std::string_view bytes, std::size_t start, const SafetyLimits& limits);
    static RawParser with_fixed_limits(std::string_view bytes, std::size_t start);

    std::optional<RawValue> parse_value(std::size_t depth = 0);
    std::optional<RawValue> parse_name();
    std::optional<RawValue> parse_literal_string();
    std::optional<RawValue> parse_hex_string();
    std::optional<RawValue> parse_array(std::size_t depth);
    std::optional<RawValue> parse_dictionary(std::size_t depth);

    // Moves past `keyword` when it is at the position and ends properly.
    bool consume_keyword(std::string_view keyword);

    // Skips white space and comments; false when a comment ran to the end of the input.
    bool skip_space_and_comments();

    // Moves past a run of digits and returns its length.
    std::size_t skip_digits();

    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    bool at_end() const { return pos_ >= bytes_.size(); }
    std::size_t values_parsed() const { return values_parsed_; }

private:
    std::optional<RawValue> parse_number();
    RawValue parse_other();
    std::optional<std::string> read_name();
    int hex_digit_at(std::size_t pos) const;  // -1 beyond the input or for another byte

    std::string_view bytes_;
    std::size_t pos_;
    std::size_t max_depth_;
    std::size_t value_budget_;
    std::size_t values_parsed_ = 0;
};

}  // namespace zezav_ivoridovid
