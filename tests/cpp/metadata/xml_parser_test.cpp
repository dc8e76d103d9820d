/*
 * Tests parse_xml_document, which turns XML text into an XmlDocument tree of instructions,
 * comments, text and namespace-resolved elements, each with its byte range in the source.
 * validate_xml_depth then checks that tree against the 128-level limit. The tests also cover the
 * helpers that read names back from the source text, the errors for refused or malformed input and
 * the node-count ceiling, whose default is max_xml_nodes.
 */
#include "zezav_ivoridovid/metadata/xml_parser.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "zezav_ivoridovid/metadata/xml_depth.hpp"

namespace zezav_ivoridovid {
namespace {

using ::testing::HasSubstr;

// Cuts the half-open [source_begin, source_end) range out of the text, so ranges can be compared
// as strings.
std::string_view source_of(const XmlNode& node, std::string_view text) {
    return text.substr(node.source_begin, node.source_end - node.source_begin);
}

TEST(ParseXmlDocument, BuildsNodesWithKindsNamesAndRanges) {
    const std::string text =
        "<?xpacket begin=''?><x:m xmlns:x='adobe:ns:meta/' xmlns='urn:d'><!--note-->"
        "<b>t&amp;<![CDATA[<u>]]><!--c-->v</b><e/></x:m>";
    Result<XmlDocument, std::string> parsed = parse_xml_document(text);
    ASSERT_TRUE(parsed) << parsed.error();
    const XmlNode& root = parsed.value().root();
    EXPECT_EQ(root.kind, XmlNodeKind::Root);
    ASSERT_EQ(root.children.size(), 2u);

    const XmlNode& instruction = *root.children[0];
    EXPECT_EQ(instruction.kind, XmlNodeKind::ProcessingInstruction);
    EXPECT_EQ(instruction.target, "xpacket");
    EXPECT_EQ(instruction.text, "begin=''");
    EXPECT_EQ(source_of(instruction, text), "<?xpacket begin=''?>");

    const XmlNode& meta = *root.children[1];
    EXPECT_TRUE(meta.is_element("adobe:ns:meta/", "m"));
    EXPECT_TRUE(meta.attributes.empty()) << "namespace declarations are not attributes";
    EXPECT_EQ(meta.parent, &root);
    // The root element's range begins exactly where the instruction's ends, since nothing lies
    // between them.
    EXPECT_EQ(meta.source_begin, instruction.source_end);
    EXPECT_EQ(meta.source_end, text.size());
    ASSERT_EQ(meta.children.size(), 3u);
    EXPECT_EQ(meta.children[0]->kind, XmlNodeKind::Comment);
    EXPECT_EQ(meta.children[0]->text, "note");

    const XmlNode& b = *meta.children[1];
    EXPECT_TRUE(b.is_element("urn:d", "b")) << "the default namespace applies to elements";
    EXPECT_EQ(source_of(b, text), "<b>t&amp;<![CDATA[<u>]]><!--c-->v</b>");
    // The text, the resolved reference and the CDATA section merge into one text node, and the
    // comment splits the content, so the children are text, comment, text.
    ASSERT_EQ(b.children.size(), 3u);
    EXPECT_EQ(b.children[0]->kind, XmlNodeKind::Text);
    EXPECT_EQ(b.children[0]->text, "t&<u>") << "references resolved, CDATA delivered as text";
    EXPECT_EQ(b.children[2]->text, "v");
    // text_content joins only the text children and skips the comment.
    EXPECT_EQ(text_content(b), "t&<u>v");

    const XmlNode& e = *meta.children[2];
    EXPECT_EQ(source_of(e, text), "<e/>");
    // An element with no text children yields nullopt, not an empty string.
    EXPECT_EQ(text_content(e), std::nullopt);
}

TEST(ParseXmlDocument, RecordsAttributeNamesAsWritten) {
    // Two prefixes bound to one URI and the spaces around = show that written_attribute_name reads
    // the name from the source, not from the resolved namespace.
    const std::string text = "<a xmlns:p='urn:p' xmlns:r='urn:p' xmlns='urn:d' p:q = \"1>2\" r:s='v' t='w'/>";
    Result<XmlDocument, std::string> parsed = parse_xml_document(text);
    ASSERT_TRUE(parsed) << parsed.error();
    const XmlNode& a = *parsed.value().root().children.at(0);
    ASSERT_EQ(a.attributes.size(), 3u);
    const struct {
        const char* written;
        std::optional<std::string> namespace_uri;
        const char* local_name;
        const char* value;
    } expected[] = {{"p:q", "urn:p", "q", "1>2"}, {"r:s", "urn:p", "s", "v"}, {"t", std::nullopt, "t", "w"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const XmlAttribute& attribute = a.attributes[i];
        EXPECT_EQ(written_attribute_name(attribute, text), expected[i].written);
        EXPECT_EQ(attribute.name.namespace_uri, expected[i].namespace_uri) << "unprefixed attributes have no namespace";
        EXPECT_EQ(attribute.name.local_name, expected[i].local_name);
        EXPECT_EQ(attribute.value, expected[i].value);
    }
    // written_prefix returns the part before the colon, and nullopt for a name with no colon.
    EXPECT_EQ(written_prefix(written_attribute_name(a.attributes[1], text)), "r");
    EXPECT_EQ(written_prefix("t"), std::nullopt);
}

// Every DOCTYPE form, even with an external identifier or entity definitions, fails with the same
// declaration message, so none of its entities is ever expanded.
TEST(ParseXmlDocument, RefusesDeclarationsAndUndefinedEntities) {
    const struct {
        const char* text;
        const char* error_part;
    } cases[] = {
        {"<!DOCTYPE a><a/>", "document type declarations are not allowed"},
        {"<!DOCTYPE a SYSTEM 'file:///etc/passwd'><a/>", "document type declarations are not allowed"},
        {"<!DOCTYPE a [<!ENTITY l0 'ha'><!ENTITY l1 '&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;'>]><a>&l1;</a>",
         "document type declarations are not allowed"},
        {"<a>&e;</a>", "undefined entity"},
        {"<a>", "line 1"},
        {"", "no element found"},
        {"<a></b>", "mismatched tag"},
        {"<p:a/>", "unbound prefix"},
    };
    for (const auto& c : cases) {
        Result<XmlDocument, std::string> parsed = parse_xml_document(c.text);
        ASSERT_FALSE(parsed) << c.text;
        // Messages carry more than the listed part, such as the line of the error, so only a
        // substring is matched.
        EXPECT_THAT(parsed.error(), HasSubstr(c.error_part)) << c.text;
    }
}

TEST(ParseXmlDocument, LimitsTheNodeCount) {
    // The root, <a>, and one node per child element.
    auto document_with = [](std::size_t children) {
        std::string text = "<a>";
        for (std::size_t i = 0; i < children; ++i) text += "<b/>";
        return text + "</a>";
    };
    // With a limit of 5, three children make 5 nodes (root, <a>, three <b>) and pass; four make 6
    // and fail.
    EXPECT_TRUE(parse_xml_document(document_with(3), 5));
    Result<XmlDocument, std::string> over = parse_xml_document(document_with(4), 5);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error(), "the XML document has more than 5 nodes");

    // At the default, max_xml_nodes - 2 children plus the root and <a> reach exactly the limit.
    EXPECT_TRUE(parse_xml_document(document_with(max_xml_nodes - 2)));
    EXPECT_FALSE(parse_xml_document(document_with(max_xml_nodes - 1)));
}

TEST(ValidateXmlDepth, AllowsAtMost128NestedElements) {
    auto nested = [](std::size_t depth) {
        std::string text;
        // Each level also holds text and a comment, showing that only elements count toward the
        // depth.
        for (std::size_t i = 0; i < depth; ++i) text += "<e>text<!--c-->";
        for (std::size_t i = 0; i < depth; ++i) text += "</e>";
        return text;
    };
    Result<XmlDocument, std::string> deepest_allowed = parse_xml_document(nested(128));
    ASSERT_TRUE(deepest_allowed);
    EXPECT_EQ(validate_xml_depth(deepest_allowed.value()), std::nullopt);
    // The parse itself accepts 129 levels, so the limit is enforced only when validate_xml_depth
    // is called.
    Result<XmlDocument, std::string> too_deep = parse_xml_document(nested(129));
    ASSERT_TRUE(too_deep);
    EXPECT_EQ(validate_xml_depth(too_deep.value()), "XMP XML nesting depth exceeds 128");
}

}  // namespace
}  // namespace zezav_ivoridovid
