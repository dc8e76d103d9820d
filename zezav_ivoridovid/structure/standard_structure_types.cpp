/*
 * Tells whether a name is one of a fixed list of standard structure types, by binary search over a
 * sorted compile-time array. It returns a view into that array, so a caller keeps static text
 * rather than its own input.
 */
#include "zezav_ivoridovid/structure/standard_structure_types.hpp"

#include <algorithm>
#include <array>

namespace zezav_ivoridovid {
namespace {

// In byte order, for binary search.
constexpr std::array<std::string_view, 49> standard_types{
    "Annot",   "Art",   "BibEntry", "BlockQuote", "Caption",   "Code",  "Div",  "Document", "Figure",  "Form",
    "Formula", "H",     "H1",       "H2",         "H3",        "H4",    "H5",   "H6",       "Index",   "L",
    "LBody",   "LI",    "Lbl",      "Link",       "NonStruct", "Note",  "P",    "Part",     "Private", "Quote",
    "RB",      "RP",    "RT",       "Reference",  "Ruby",      "Sect",  "Span", "TBody",    "TD",      "TFoot",
    "TH",      "THead", "TOC",      "TOCI",       "TR",        "Table", "WP",   "WT",       "Warichu",
};
// Fails the build if an entry is out of byte order, where lower_bound would miss names; "TR"
// precedes "Table" because 'R' sorts before 'a'.
static_assert(std::is_sorted(standard_types.begin(), standard_types.end()));

}  // namespace

std::optional<std::string_view> standard_structure_type(std::string_view name) {
    const auto found = std::lower_bound(standard_types.begin(), standard_types.end(), name);
    // lower_bound gives the first entry not less than the name, so an exact match is still needed:
    // "Hx" lands on "Index" and gives none.
    if (found == standard_types.end() || *found != name) return std::nullopt;
    // Returns the array's view rather than `name`, so the result stays valid after the caller's
    // text is gone.
    return *found;
}

bool is_standard_structure_type(std::string_view name) { return standard_structure_type(name).has_value(); }

}  // namespace zezav_ivoridovid
