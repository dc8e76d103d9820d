#include "zezav_ivoridovid/content/content_operators.hpp"

#include <algorithm>
#include <array>

namespace zezav_ivoridovid {
namespace {

// Sorted for binary search.
constexpr std::array<std::string_view, 73> defined_operators = [] {
    std::array<std::string_view, 73> names{
        "b",  "B",  "b*", "B*", "BDC", "BI", "BMC", "BT", "BX", "c",  "cm", "CS", "cs", "d",  "d0",
        "d1", "Do", "DP", "EI", "EMC", "ET", "EX",  "f",  "F",  "f*", "G",  "g",  "gs", "h",  "i",
        "ID", "j",  "J",  "K",  "k",   "l",  "m",   "M",  "MP", "n",  "q",  "Q",  "re", "RG", "rg",
        "ri", "s",  "S",  "SC", "sc",  "SCN", "scn", "sh", "T*", "Tc", "Td", "TD", "Tf", "Tj", "TJ",
        "TL", "Tm", "Tr", "Ts", "Tw",  "Tz", "v",   "w",  "W",  "W*", "y",  "'",  "\""};
    std::sort(names.begin(), names.end());
    return names;
}();

}  // namespace

bool is_defined_content_operator(std::string_view name) {
    return std::binary_search(defined_operators.begin(), defined_operators.end(), name);
}

bool is_standard_rendering_intent(std::string_view name) {
    return name == "Perceptual" || name == "Saturation" || name == "RelativeColorimetric" ||
           name == "AbsoluteColorimetric";
}

}  // namespace zezav_ivoridovid
