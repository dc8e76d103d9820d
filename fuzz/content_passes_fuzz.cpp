// Feeds arbitrary bytes through the byte-level content passes in the order the content interpreter
// runs them, and checks the invariants the interpreter relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zezav_ivoridovid/content_support/content_syntax_scan.hpp"
#include "zezav_ivoridovid/content_support/content_token.hpp"
#include "zezav_ivoridovid/content_support/glyph_metric_operators.hpp"
#include "zezav_ivoridovid/content_support/inline_images.hpp"

using namespace zezav_ivoridovid;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Every token lies inside the bytes, starts at or after the position asked for and is not empty,
// so a walk always ends.
void walk_tokens(std::string_view bytes) {
    std::size_t position = 0;
    while (const auto token = next_content_token(bytes, position)) {
        require(token->start >= position && token->end > token->start && token->end <= bytes.size());
        if (token->kind == ContentTokenKind::Name) require(token->name(bytes).size() < token->end - token->start);
        position = token->end;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    walk_tokens(bytes);

    const InlineImageTokenization tokenization = tokenize_inline_images(bytes);
    require(tokenization.rewritten.has_value() == !tokenization.images.empty());
    // Each cut block holds at least "BI", a separator and "ID", and is replaced by four bytes.
    if (tokenization.rewritten) require(tokenization.rewritten->size() < bytes.size());
    const std::string_view content = tokenization.rewritten ? std::string_view(*tokenization.rewritten) : bytes;

    const ContentSyntaxScan scan = scan_content_syntax(content, 16);
    require(scan.balanced || (scan.long_literal_lengths.empty() && !scan.hex_odd_length));
    for (const std::size_t length : scan.long_literal_lengths) require(length > 16 && length <= content.size());
    // Run regardless of the balance answer so that unbalanced input reaches the rewrite too.
    if (const auto normalized = normalize_digit_suffixed_operators(content)) {
        require(normalized->size() < content.size());
    }
    return 0;
}
