#pragma once

#include <string_view>

namespace zezav_ivoridovid {

// Whether the text is an XPath 1.0 expression, as libxml2's compiler reads it.
bool is_xpath_expression(std::string_view text);

}  // namespace zezav_ivoridovid
