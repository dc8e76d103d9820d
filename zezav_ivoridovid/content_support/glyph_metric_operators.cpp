/*
 * Rewrites glyph content so that each "d0" or "d1" operator token becomes "n", for example "0 0
 * d0" into "0 0 n". It walks the tokens of content_token and copies the bytes between hits
 * unchanged.
 */
#include "zezav_ivoridovid/content_support/glyph_metric_operators.hpp"

#include <cstddef>

#include "zezav_ivoridovid/content_support/content_token.hpp"

namespace zezav_ivoridovid {

std::optional<std::string> normalize_digit_suffixed_operators(std::string_view bytes) {
    std::optional<std::string> rewritten;
    std::size_t copied_up_to = 0;
    std::size_t position = 0;
    while (const auto token = next_content_token(bytes, position)) {
        position = token->end;
        if (token->kind != ContentTokenKind::Regular) continue;
        const std::string_view text = token->text(bytes);
        if (text != "d0" && text != "d1") continue;
        // The copy is made only at the first hit, so content without these operators costs no
        // allocation and yields nothing.
        if (!rewritten) rewritten.emplace().reserve(bytes.size());
        // The bytes from the end of the last replaced token up to this one are copied, and then
        // the operator itself is skipped.
        rewritten->append(bytes.substr(copied_up_to, token->start - copied_up_to));
        rewritten->push_back('n');
        copied_up_to = token->end;
    }
    if (rewritten) rewritten->append(bytes.substr(copied_up_to));
    return rewritten;
}

}  // namespace zezav_ivoridovid
