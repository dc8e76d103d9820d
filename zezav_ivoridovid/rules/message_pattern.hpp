#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// A row's message pattern marks each value it takes with a placeholder: "{}" or a named one such
// as "{font}". Rule code fills a row's pattern here, so the row stays the message's only home.

// The pattern with its placeholders replaced, in order, by `values`; a placeholder without a
// value stays as it is.
std::string filled(std::string_view pattern, std::span<const std::string_view> values);
inline std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return filled(pattern, std::span(values.begin(), values.size()));
}

}  // namespace zezav_ivoridovid
