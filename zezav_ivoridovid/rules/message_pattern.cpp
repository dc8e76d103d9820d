/*
 * Picks one wording from a message whose alternatives are separated by " | ", then fills its
 * placeholders from a list of values. Placeholders are filled by position, not by name.
 */
#include "zezav_ivoridovid/rules/message_pattern.hpp"

#include <optional>

namespace zezav_ivoridovid {
namespace {

struct Placeholder {
    std::size_t at;
    std::size_t length;
};

// The next placeholder at or after `from`: "{", a name of lower-case letters, spaces and
// underscores (or none), "}".
std::optional<Placeholder> next_placeholder(std::string_view pattern, std::size_t from) {
    for (std::size_t open = pattern.find('{', from); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find_first_not_of("abcdefghijklmnopqrstuvwxyz_ ", open + 1);
        // A '{' not followed by allowed name characters and then '}' is literal text, and the
        // search resumes at the next '{'. "{a b}" matches, but "{A}" and "{x" do not.
        if (close != std::string_view::npos && pattern[close] == '}') return Placeholder{open, close + 1 - open};
    }
    return std::nullopt;
}

constexpr std::string_view wording_separator = " | ";

}  // namespace

std::string_view wording(std::string_view message, std::size_t index) {
    for (; index > 0; --index) {
        const std::size_t at = message.find(wording_separator);
        // An index past the last wording yields the last one: for "a | b", index 5 gives "b".
        if (at == std::string_view::npos) return message;
        message.remove_prefix(at + wording_separator.size());
    }
    return message.substr(0, message.find(wording_separator));
}

std::string filled(std::string_view message, std::size_t index, std::span<const std::string_view> values) {
    std::string_view pattern = wording(message, index);
    // A leading "[...]" tag is dropped before filling; without a closing ']' the text stays as is.
    if (pattern.starts_with('[')) {
        if (const std::size_t close = pattern.find(']'); close != std::string_view::npos) pattern.remove_prefix(close + 1);
    }
    std::string text;
    std::size_t from = 0;
    auto value = values.begin();
    while (value != values.end()) {
        const auto placeholder = next_placeholder(pattern, from);
        // Surplus values are ignored once placeholders run out, and surplus placeholders stay
        // literal once values run out.
        if (!placeholder) break;
        text += pattern.substr(from, placeholder->at - from);
        text += *value++;
        from = placeholder->at + placeholder->length;
    }
    text += pattern.substr(from);
    return text;
}

}  // namespace zezav_ivoridovid
