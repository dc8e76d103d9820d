/*
 * Each number needs at least one digit, and a false return from skip_space_and_comments rejects
 * the object as well.
 */
#include "zezav_ivoridovid/syntax/indirect_object.hpp"

namespace zezav_ivoridovid {

std::optional<RawValue> parse_indirect_object(RawParser& parser) {
    if (parser.skip_digits() == 0 || !parser.skip_space_and_comments()) return std::nullopt;
    if (parser.skip_digits() == 0 || !parser.skip_space_and_comments()) return std::nullopt;
    if (!parser.consume_keyword("obj")) return std::nullopt;
    return parser.parse_value();
}

}  // namespace zezav_ivoridovid
