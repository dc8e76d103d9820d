#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// Rewrites, in place and without changing any length, three writer faults that make files
// unreadable to a strict reader: a startxref offset that points at the blank line before
// `xref`, blank lines and odd separators in cross-reference subsection headers, and
// non-hexadecimal bytes inside hexadecimal strings. The repaired copy, or nothing when no
// byte had to change.
std::optional<std::string> repair_for_parsing(std::string_view bytes);

}  // namespace zezav_ivoridovid
