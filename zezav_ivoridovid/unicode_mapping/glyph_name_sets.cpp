/*
 * Decides whether a glyph name belongs to fixed name sets: the names the four built-in single-byte
 * encodings give codes, the Adobe Glyph List, and a fixed list of Symbol font names. Each encoding
 * table is searched linearly over all 256 entries. The Latin test tries StandardEncoding,
 * MacRoman, MacExpert and WinAnsi in turn and stops at the first hit. The Adobe test consults the
 * glyph list only after all four tables miss.
 */
#include "zezav_ivoridovid/unicode_mapping/glyph_name_sets.hpp"

#include <algorithm>
#include <array>

#include "zezav_ivoridovid/font_encodings/builtin_encoding_tables.hpp"
#include "zezav_ivoridovid/unicode_mapping/glyph_list.hpp"

namespace zezav_ivoridovid::unicode_mapping {
namespace {

// The names are grouped by length, but lookup is a linear std::find, so their order does not
// matter. Adding a name means raising the array size, which must equal the count.
constexpr std::array<std::string_view, 123> symbol_names = {
    "Mu",           "Nu",           "Pi",            "Xi",             "mu",             "nu",
    "pi",           "xi",           "Chi",           "Phi",            "Eta",            "Rho",
    "Tau",          "Psi",          "chi",           "phi",            "eta",            "rho",
    "tau",          "psi",          "Beta",          "Iota",           "Zeta",           "beta",
    "iota",         "phi1",         "zeta",          "club",           "space",          "Alpha",
    "Delta",        "Gamma",        "Kappa",         "Theta",          "Sigma",          "Omega",
    "alpha",        "delta",        "gamma",         "kappa",          "theta",          "sigma",
    "omega",        "heart",        "spade",         "aleph",          "union",          "angle",
    "theta1",       "Lambda",       "sigma1",        "lambda",         "minute",         "florin",
    "degree",       "second",       "bullet",        "divide",         "Epsilon",        "Omicron",
    "Upsilon",      "epsilon",      "omicron",       "upsilon",        "diamond",        "arrowup",
    "element",      "product",      "radical",       "dotmath",        "lozenge",        "suchthat",
    "fraction",     "infinity",     "multiply",      "notequal",       "ellipsis",       "Ifraktur",
    "Rfraktur",     "emptyset",     "gradient",      "universal",      "congruent",      "lessequal",
    "arrowboth",    "arrowleft",    "arrowdown",     "plusminus",      "notsubset",      "logicalor",
    "summation",    "angleleft",    "arrowright",    "circleplus",     "notelement",     "logicalnot",
    "logicaland",   "existential",  "partialdiff",   "equivalence",    "approxequal",    "weierstrass",
    "asteriskmath", "greaterequal", "proportional",  "intersection",   "propersubset",   "reflexsubset",
    "parenrighttp", "parenrightbt", "registersans",  "registerserif",  "bracketlefttp",  "bracketleftbt",
    "copyrightsans", "trademarksans", "circlemultiply", "propersuperset", "reflexsuperset", "copyrightserif",
    "trademarkserif", "bracketrighttp", "bracketrightbt"};

// An empty name is refused before the search, so it never matches any table entry, even an empty
// one.
bool in_table(const std::array<std::string_view, 256>& table, std::string_view name) {
    return !name.empty() && std::find(table.begin(), table.end(), name) != table.end();
}

}  // namespace

bool is_standard_encoding_glyph_name(std::string_view name) {
    return in_table(font_encodings::standard_encoding_table, name);
}

bool is_latin_glyph_name(std::string_view name) {
    return is_standard_encoding_glyph_name(name) || in_table(font_encodings::mac_roman_encoding_table, name) ||
           in_table(font_encodings::mac_expert_encoding_table, name) ||
           in_table(font_encodings::win_ansi_encoding_table, name);
}

// The glyph-list binary search runs only when the four encoding tables all miss.
bool is_adobe_glyph_name(std::string_view name) { return is_latin_glyph_name(name) || in_adobe_glyph_list(name); }

// Unlike in_table, there is no separate empty-name guard here; the list has no empty entry, so an
// empty name simply finds nothing.
bool is_symbol_glyph_name(std::string_view name) {
    return std::find(symbol_names.begin(), symbol_names.end(), name) != symbol_names.end();
}

}  // namespace zezav_ivoridovid::unicode_mapping
