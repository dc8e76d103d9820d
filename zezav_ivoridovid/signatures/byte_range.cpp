/*
 * Decides whether a signature's /ByteRange spans the input, or an earlier revision of it, apart
 * from exactly the /Contents string. read_byte_range turns the resolved array into four unsigned
 * numbers. byte_range_covers_revision checks their order, their bounds and where they end, then
 * lexes the gap between the two ranges. Resolution errors propagate; any malformed value only
 * makes the answer false.
 */
#include "zezav_ivoridovid/signatures/byte_range.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "pdf_reader/syntax/lexer.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid::signatures {
namespace {

using Range = std::array<std::uint64_t, 4>;

// The four non-negative integers of /ByteRange, when it is such an array.
Result<std::optional<Range>, PdfError> read_byte_range(const pdf_reader::Document& document,
                                                       const pdf_reader::Dictionary& signature, std::size_t depth) {
    auto value = resolve_optional(document, signature.get("ByteRange"), depth);
    if (!value) return std::move(value).error();
    // Anything but an array of exactly four entries gives an empty range, which the caller turns
    // into false rather than an error.
    if (!value.value() || !value.value()->is_array() || value.value()->as_array()->size() != 4)
        return std::optional<Range>{};
    Range range{};
    for (std::size_t i = 0; i < 4; ++i) {
        auto element = resolve_optional(document, (*value.value()->as_array())[i], depth);
        if (!element) return std::move(element).error();
        const auto integer = element.value() ? element.value()->as_integer() : std::nullopt;
        // A single element that is not a non-negative integer, as in [0 100 -5 20], spoils the
        // whole range.
        if (!integer || *integer < 0) return std::optional<Range>{};
        range[i] = static_cast<std::uint64_t>(*integer);
    }
    return std::optional<Range>(range);
}

// The gap holds one string token and nothing else, and its bytes are `contents`.
bool gap_is_string(std::string_view gap, const std::string& contents) {
    pdf_reader::Lexer lexer(gap);
    const pdf_reader::Token token = lexer.next();
    const bool string = token.kind == pdf_reader::TokenKind::HexString ||
                        token.kind == pdf_reader::TokenKind::LiteralString;
    // A token.start of 0 forbids leading whitespace, and the position check forbids anything after
    // the token, so the gap must be the string alone.
    return string && token.start == 0 && lexer.position() == gap.size() && token.text == contents;
}

}  // namespace

Result<bool, PdfError> byte_range_covers_revision(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& signature, std::string_view input,
                                                  const std::set<std::uint64_t>& revision_ends, std::size_t depth) {
    auto range = read_byte_range(document, signature, depth);
    if (!range) return std::move(range).error();
    if (!range.value()) return false;
    const auto [start, first_length, second_start, second_length] = *range.value();
    const std::uint64_t size = input.size();
    // For a 1000-byte input, [0 100 300 700] passes: 100 < 300, 300 <= 1000, and 700 <= 1000 -
    // 300. The subtraction runs only after second_start <= size holds, so it cannot wrap.
    if (start != 0 || first_length >= second_start || second_start > size || second_length > size - second_start)
        return false;
    // An earlier revision's end will do; bytes after the newest revision are no update it left unsigned.
    const std::uint64_t end = second_start + second_length;
    // With revision ends {800, 1000}, a range ending at 800 counts. contains() is checked first,
    // so rbegin is read only from a non-empty set.
    const bool earlier_revision = revision_ends.contains(end) && end < *revision_ends.rbegin();
    if (end != size && !earlier_revision) return false;
    auto contents = resolve_optional(document, signature.get("Contents"), depth);
    if (!contents) return std::move(contents).error();
    const pdf_reader::PdfString* string = contents.value() ? contents.value()->as_string() : nullptr;
    if (string == nullptr) return false;
    return gap_is_string(input.substr(first_length, second_start - first_length), string->bytes);
}

}  // namespace zezav_ivoridovid::signatures
