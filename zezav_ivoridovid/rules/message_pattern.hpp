#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// A row's message pattern marks each value it takes with a placeholder: "{}" or a named one such
// as "{font}". A rule that reports in more than one wording lists them in its row, separated by
// " | ". A wording may start with a bracketed text, "[direct profile: ]", that the rule evaluation
// puts before some findings itself. Rule code fills a row's pattern here, so the row stays the
// message's only home.

// The wording at `index` (from 0) of a row's message; the whole message when it has one wording.
std::string_view wording(std::string_view message, std::size_t index);

// The wording at `index` of the message with its placeholders replaced, in order, by `values`; a
// placeholder without a value stays as it is, a leading bracketed text is left out.
std::string filled(std::string_view message, std::size_t index, std::span<const std::string_view> values);
inline std::string filled(std::string_view message, std::size_t index, std::initializer_list<std::string_view> values) {
    return filled(message, index, std::span(values.begin(), values.size()));
}
// The first (or only) wording, filled in.
inline std::string filled(std::string_view message, std::span<const std::string_view> values) {
    return filled(message, 0, values);
}
inline std::string filled(std::string_view message, std::initializer_list<std::string_view> values) {
    return filled(message, 0, std::span(values.begin(), values.size()));
}

}  // namespace zezav_ivoridovid
