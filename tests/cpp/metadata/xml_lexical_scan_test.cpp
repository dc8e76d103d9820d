/*
 * Exercises two scans that run over raw XML text without building a tree. preflight_xml_depth
 * returns an error message or nullopt, and cdata_positions returns the offsets where CDATA
 * sections open within a byte range. The depth cases sit at exactly the 128-level limit, so any
 * construct wrongly counted as an open element tips them over.
 */
#include "zezav_ivoridovid/metadata/xml_lexical_scan.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

// Wraps innermost in depth nested <e> elements, so nested(2, "x") gives "<e><e>x</e></e>".
std::string nested(std::size_t depth, const std::string& innermost = "") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "<e>";
    text += innermost;
    for (std::size_t i = 0; i < depth; ++i) text += "</e>";
    return text;
}

// The cases compare whole messages, so these must match preflight_xml_depth character for
// character.
constexpr const char* too_deep = "XMP XML nesting depth exceeds 128";
constexpr const char* declarations = "DTD and XML declarations other than comments or CDATA are disabled";
constexpr const char* unterminated_construct = "unterminated XML construct";
constexpr const char* unterminated_tag = "unterminated XML tag";

// Self-closing tags, quoted > or /> inside attribute values, comments, CDATA and instructions add
// no level, and stray end tags before the nesting are not an error. A declaration is refused
// unless it sits inside a comment or CDATA.
TEST(PreflightXmlDepth, BoundsNestingAndRefusesDeclarations) {
    const struct {
        std::string name;
        std::string text;
        const char* error;  // null when the text passes
    } cases[] = {
        {"128 levels", nested(128), nullptr},
        {"129 levels", nested(129), too_deep},
        {"text is no level", nested(128, "text"), nullptr},
        {"self-closing is no level", nested(128, "<a /><b/><c\t/\n>"), nullptr},
        {"open tag is a level", nested(128, "<a >"), too_deep},
        {"quoted > inside a tag", nested(128, "<a x=\"1>2\" y='>'/>"), nullptr},
        {"quoted /> is not self-closing", nested(128, "<a x='/>'>"), too_deep},
        {"end tags never go below zero", "</x></x>" + nested(128), nullptr},
        {"comments, CDATA, instructions are no level", nested(128, "<!--<a>--><![CDATA[<a>]]><?pi <a>?>"), nullptr},
        {"doctype", "<?xml version='1.0'?><!DOCTYPE x><x/>", declarations},
        {"entity", "<x><!ENTITY e 'v'></x>", declarations},
        {"doctype inside a comment", "<!-- <!DOCTYPE x> --><x/>", nullptr},
        {"doctype inside CDATA", "<x><![CDATA[<!DOCTYPE x>]]></x>", nullptr},
        {"unterminated comment", "<x><!-- x</x>", unterminated_construct},
        {"unterminated CDATA", "<x><![CDATA[x</x>", unterminated_construct},
        {"unterminated instruction", "<?xpacket begin=''", unterminated_construct},
        {"unterminated tag", "<x", unterminated_tag},
        {"unterminated quote in a tag", "<x a=\"></x>", unterminated_tag},
        {"no markup", "plain text", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> error = preflight_xml_depth(c.text);
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.name;
        } else {
            EXPECT_EQ(error, std::nullopt) << c.name;
        }
    }
}

// A section counts when its opening starts inside [begin, end). Begin 16 drops the one at 3, end
// 16 drops the one at 50, end 1000 past the text is accepted, and a section left open to the end
// is still reported.
TEST(CdataPositions, FindsSectionsOutsideCommentsAndTags) {
    // Sections open at 3, 20 (in a comment), 38 (in a quoted attribute value) and 50.
    const std::string text = "<a><![CDATA[x]]><!--<![CDATA[--><b c='<![CDATA['/><![CDATA[y]]></a>";
    EXPECT_EQ(cdata_positions(text, 0, text.size()), (std::vector<std::size_t>{3, 50}));
    EXPECT_EQ(cdata_positions(text, 16, text.size()), (std::vector<std::size_t>{50}));
    EXPECT_EQ(cdata_positions(text, 0, 16), (std::vector<std::size_t>{3}));
    EXPECT_TRUE(cdata_positions(text, 4, 50).empty());
    EXPECT_TRUE(cdata_positions(text, 60, 1000).empty());
    EXPECT_EQ(cdata_positions("<![CDATA[unterminated", 0, 100), (std::vector<std::size_t>{0}));
}

}  // namespace
}  // namespace zezav_ivoridovid
