/*
 * Checks repair_xml_controls against a table: forbidden raw control bytes and references to them
 * become one space each. Tab, newline, carriage return, malformed or over-long references,
 * references to allowed characters and multi-byte text stay as written; the s suffix keeps the
 * embedded NUL byte in its case.
 */
#include "zezav_ivoridovid/metadata/xml_controls.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

using namespace std::string_literals;

TEST(RepairXmlControls, ReplacesForbiddenControlsWithASpace) {
    const struct {
        std::string text;
        std::string repaired;
    } cases[] = {
        {"a\x01" "b"s, "a b"s},
        {"\0\x0B\x0C\x1F\x7F"s, "     "s},
        {"\t\n\r"s, "\t\n\r"s},
        {"&#1;"s, " "s},
        {"&#00031;"s, " "s},         // five digits at most
        {"&#000031;"s, "&#000031;"s},
        {"&#127;"s, " "s},
        {"&#x1F;"s, " "s},
        {"&#x1f;"s, " "s},
        {"&#x0001F;"s, "&#x0001F;"s},  // four hexadecimal digits at most
        {"&#X1F;"s, "&#X1F;"s},        // only a lower-case x
        {"&#9;&#xA;&#13;"s, "&#9;&#xA;&#13;"s},
        {"&#32;&#x80;"s, "&#32;&#x80;"s},
        {"&#1"s, "&#1"s},
        {"&#;&amp;&#x;"s, "&#;&amp;&#x;"s},
        {"&&#1;"s, "& "s},
        {"\xC3\xA9\xE2\x80\x9C"s, "\xC3\xA9\xE2\x80\x9C"s},
    };
    // PrintToString shows the input with its control bytes escaped, so a failing case can be told
    // apart.
    for (const auto& c : cases) EXPECT_EQ(repair_xml_controls(c.text), c.repaired) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace zezav_ivoridovid
