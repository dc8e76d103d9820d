// The schema findings that parse_xmp records: predefined properties and value shapes, extension
// schemas and the properties they declare, identification prefixes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/cpp/metadata/xmp_test_packets.hpp"
#include "tests/cpp/support/pdfa_file.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::xmp_packet;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Issue = ExtensionSchemaIssue;

// A parse failure becomes a non-fatal expectation that prints the parser's error. A default
// XmpMetadata is then returned, so the test's later expectations still run.
XmpMetadata findings(const std::string& body, const std::string& attributes = "") {
    Result<XmpMetadata, std::string> result = parse_xmp(xmp_packet(body, attributes));
    EXPECT_TRUE(result) << (result ? "" : result.error());
    return result ? std::move(result).value() : XmpMetadata{};
}

// Findings name a property as its namespace URI in braces followed by its local name; this is that
// prefix for the xmp namespace.
constexpr const char* xmp_ns = "{http://ns.adobe.com/xap/1.0/}";

// The pdfaid:part attribute on rdf:Description selects the predefined table. Under part 1, Rating
// is absent from it and appears in two lists: the undefined list, and the value-type list with the
// not-declared note. Under part 2 it is defined, and the value 3 passes.
TEST(PredefinedSchemas, RatingIsDefinedOnlyWhenThePacketDeclaresPart2) {
    const XmpMetadata part_1 = findings("<xmp:Rating>3</xmp:Rating>", "pdfaid:part='1'");
    EXPECT_THAT(part_1.undefined_predefined_properties, ElementsAre(std::string(xmp_ns) + "Rating"));
    EXPECT_THAT(part_1.predefined_value_type_mismatches, ElementsAre(std::string(xmp_ns) + "Rating (not declared by any schema)"));
    const XmpMetadata part_2 = findings("<xmp:Rating>3</xmp:Rating>", "pdfaid:part='2'");
    EXPECT_THAT(part_2.undefined_predefined_properties, IsEmpty());
    EXPECT_THAT(part_2.predefined_value_type_mismatches, IsEmpty());
}

// The value is plain text, not a bag. Part 1 records nothing, while part 2 reports the bag-of-text
// type. So the part-2 entry replaces the base entry for this property instead of adding to it.
TEST(PredefinedSchemas, ThePart2BlockWinsOverTheBase) {
    const std::string body =
        "<photoshop:SupplementalCategories xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/'>c"
        "</photoshop:SupplementalCategories>";
    EXPECT_THAT(findings(body, "pdfaid:part='1'").predefined_value_type_mismatches, IsEmpty());
    EXPECT_THAT(findings(body, "pdfaid:part='2'").predefined_value_type_mismatches,
                ElementsAre("{http://ns.adobe.com/photoshop/1.0/}SupplementalCategories (bag text)"));
}

// Each entry carries the predefined table's own spelling of the type, in lower case, whereas
// extension entries keep the declared spelling. Entries come in lexicographic order of expanded
// name, not writing order, and attributes on rdf:Description are checked too. p:private, outside
// the predefined namespaces, adds nothing to the undefined list.
TEST(PredefinedSchemas, RecordsValueShapeMismatchesWithTheTypeAsWritten) {
    const XmpMetadata metadata = findings("<dc:title>T</dc:title><xmp:CreateDate>2024/05/01</xmp:CreateDate>",
                                          "pdfaid:part='x' p:private='anything'");
    EXPECT_THAT(metadata.predefined_value_type_mismatches,
                ElementsAre("{http://ns.adobe.com/xap/1.0/}CreateDate (date)",
                            "{http://purl.org/dc/elements/1.1/}title (lang alt)",
                            "{http://www.aiim.org/pdfa/ns/id/}part (integer)"));
    EXPECT_THAT(metadata.undefined_predefined_properties, IsEmpty());
}

// The structure's fields are written as stDim attributes on an empty property element. w, h and
// unit pass as dimensions. w with depth, and without h and unit, is reported.
TEST(PredefinedSchemas, ReadsAnAttributeOnlyStructure) {
    const std::string page = " xmlns:xmpTPg='http://ns.adobe.com/xap/1.0/t/pg/'"
                             " xmlns:stDim='http://ns.adobe.com/xap/1.0/sType/Dimensions#'";
    EXPECT_THAT(findings("<xmpTPg:MaxPageSize" + page + " stDim:w='1' stDim:h='2' stDim:unit='inch'/>")
                    .predefined_value_type_mismatches,
                IsEmpty());
    EXPECT_THAT(findings("<xmpTPg:MaxPageSize" + page + " stDim:w='1' stDim:depth='2'/>").predefined_value_type_mismatches,
                ElementsAre("{http://ns.adobe.com/xap/1.0/t/pg/}MaxPageSize (dimensions)"));
}

// One extension schema for the namespace of prefix p, declaring the given property and value-type
// items; `schema_fields` are extra fields of the schema item.
std::string extension(const std::string& properties, const std::string& value_types = "",
                      const std::string& schema_fields = "", const std::string& container = "pdfaExtension:schemas",
                      const std::string& array = "Bag") {
    // `other` is bound to the same URI as pdfaExtension, so a test can spell the container with
    // another prefix but the same expanded name. `container` and `array` exist to provoke the
    // container issue. schema_fields come first inside the single schema item.
    std::string text = "<" + container +
                       " xmlns:pdfaExtension='http://www.aiim.org/pdfa/ns/extension/'"
                       " xmlns:pdfaSchema='http://www.aiim.org/pdfa/ns/schema#'"
                       " xmlns:pdfaProperty='http://www.aiim.org/pdfa/ns/property#'"
                       " xmlns:pdfaType='http://www.aiim.org/pdfa/ns/type#'"
                       " xmlns:pdfaField='http://www.aiim.org/pdfa/ns/field#'"
                       " xmlns:other='http://www.aiim.org/pdfa/ns/extension/'><rdf:" +
                       array + "><rdf:li rdf:parseType='Resource'>" + schema_fields;
    text += "<pdfaSchema:property><rdf:Seq>" + properties + "</rdf:Seq></pdfaSchema:property>";
    // With no value types, the valueType field is left out rather than written as an empty
    // sequence.
    if (!value_types.empty()) text += "<pdfaSchema:valueType><rdf:Seq>" + value_types + "</rdf:Seq></pdfaSchema:valueType>";
    return text + "</rdf:li></rdf:" + array + "></" + container + ">";
}

// The namespace URI matches the p binding of xmp_packet, so p: elements in a body fall under this
// schema.
const std::string schema_identity =
    "<pdfaSchema:schema>S</pdfaSchema:schema><pdfaSchema:namespaceURI>urn:test:p</pdfaSchema:namespaceURI>"
    "<pdfaSchema:prefix>p</pdfaSchema:prefix>";

// The description is fixed, and the category defaults to the lower-case value the passing tests
// rely on, so each test varies only what it examines.
std::string property(const std::string& name, const std::string& type, const std::string& category = "internal") {
    return "<rdf:li rdf:parseType='Resource'><pdfaProperty:name>" + name + "</pdfaProperty:name><pdfaProperty:valueType>" +
           type + "</pdfaProperty:valueType><pdfaProperty:category>" + category +
           "</pdfaProperty:category><pdfaProperty:description>d</pdfaProperty:description></rdf:li>";
}

// The namespace and prefix match the q binding of xmp_packet, so a seq Point value can be written
// with q:x fields.
const std::string point_type =
    "<rdf:li rdf:parseType='Resource'><pdfaType:type>Point</pdfaType:type><pdfaType:namespaceURI>urn:test:q"
    "</pdfaType:namespaceURI><pdfaType:prefix>q</pdfaType:prefix><pdfaType:description>d</pdfaType:description>"
    "<pdfaType:field><rdf:Seq><rdf:li rdf:parseType='Resource'><pdfaField:name>x</pdfaField:name>"
    "<pdfaField:valueType>Integer</pdfaField:valueType><pdfaField:description>d</pdfaField:description></rdf:li>"
    "</rdf:Seq></pdfaType:field></rdf:li>";

// All the lists stay empty. This also shows that the pdfaExtension:schemas element holding the
// declaration is not itself reported as an undefined predefined property.
TEST(ExtensionSchemas, AValidSchemaDeclaresItsPropertiesAndIsNoPropertyItself) {
    const XmpMetadata metadata = findings(
        extension(property("a", "Closed Choice of Text") + property("b", "seq Point"), point_type, schema_identity) +
        "<p:a>x</p:a><p:b><rdf:Seq><rdf:li rdf:parseType='Resource'><q:x>1</q:x></rdf:li></rdf:Seq></p:b>");
    EXPECT_THAT(metadata.extension_schema_issues, IsEmpty());
    EXPECT_THAT(metadata.undefined_extension_properties, IsEmpty());
    EXPECT_THAT(metadata.extension_value_type_mismatches, IsEmpty());
    EXPECT_THAT(metadata.undefined_predefined_properties, IsEmpty());
}

// p:a holds x against its declared Integer type and is reported with that type. p:c is in the
// schema's namespace but undeclared, so it is listed as undefined and again with the not-declared
// note.
TEST(ExtensionSchemas, ListsUndeclaredAndMisshapenProperties) {
    const XmpMetadata metadata =
        findings(extension(property("a", "Integer"), "", schema_identity) + "<p:a>x</p:a><p:c>y</p:c>");
    EXPECT_THAT(metadata.undefined_extension_properties, ElementsAre("{urn:test:p}c"));
    EXPECT_THAT(metadata.extension_value_type_mismatches, ElementsAre("{urn:test:p}a (Integer)", "{urn:test:p}c (not declared by any schema)"));
}

const std::string id_schema =
    "<pdfaSchema:schema>PDF/A ID</pdfaSchema:schema><pdfaSchema:namespaceURI>http://www.aiim.org/pdfa/ns/id/"
    "</pdfaSchema:namespaceURI><pdfaSchema:prefix>pdfaid</pdfaSchema:prefix>";

// The extension declares properties in the pdfaid namespace, which the predefined table also
// covers. A declared year is defined, and its shape is checked in the extension list. part keeps
// its predefined integer type although the extension declares Text. An undeclared month falls back
// to the predefined lists. undefined_extension_properties stays empty in every case.
TEST(ExtensionSchemas, DeclareWhatThePredefinedTableLacksInItsNamespaces) {
    const std::string schemas = extension(property("year", "Integer") + property("part", "Text"), "", id_schema);
    const std::string id = "{http://www.aiim.org/pdfa/ns/id/}";
    using Texts = std::set<std::string>;
    const struct {
        const char* label;
        std::string properties;
        Texts undefined, predefined_shapes, extension_shapes;
    } cases[] = {
        {"declared year", "<pdfaid:year>2024</pdfaid:year>", {}, {}, {}},
        {"declared year of the wrong shape", "<pdfaid:year>soon</pdfaid:year>", {}, {}, {id + "year (Integer)"}},
        {"a predefined property keeps its type", "<pdfaid:part>two</pdfaid:part>", {}, {id + "part (integer)"}, {}},
        {"undeclared month", "<pdfaid:month>5</pdfaid:month>", {id + "month"}, {id + "month (not declared by any schema)"}, {}},
    };
    for (const auto& c : cases) {
        const XmpMetadata metadata = findings(schemas + c.properties);
        EXPECT_THAT(metadata.extension_schema_issues, IsEmpty()) << c.label;
        EXPECT_THAT(metadata.undefined_extension_properties, IsEmpty()) << c.label;
        EXPECT_EQ(metadata.undefined_predefined_properties, c.undefined) << c.label;
        EXPECT_EQ(metadata.predefined_value_type_mismatches, c.predefined_shapes) << c.label;
        EXPECT_EQ(metadata.extension_value_type_mismatches, c.extension_shapes) << c.label;
    }
}

// pdfa_file wraps the body in a file of the given part with conformance B, and each case states
// whether the named rule reports it. A declared year silences both the PDF/A-2 and the PDF/A-1
// definition rules. A declared year holding text is caught by the extension value-shape rule
// instead.
TEST(ExtensionSchemas, APredefinedNamespacePropertyTheyDeclareIsDefinedOnBothEntryPaths) {
    using P = ValidationProfile;
    const std::string declared = extension(property("year", "Integer"), "", id_schema);
    const struct {
        const char* label;
        const char* part;
        std::string body;
        P profile;
        const char* rule_id;
        bool reported;
    } cases[] = {
        {"declared, 2b", "2", declared + "<pdfaid:year>2024</pdfaid:year>", P::PdfA2b, "PDFA2B-XMP-PROPERTY-DEFINITION-001", false},
        {"undeclared, 2b", "2", "<pdfaid:year>2024</pdfaid:year>", P::PdfA2b, "PDFA2B-XMP-PROPERTY-DEFINITION-001", true},
        {"declared, 1b", "1", declared + "<pdfaid:year>2024</pdfaid:year>", P::PdfA1b, "PDFA1B-XMP-PREDEFINED-PROPERTY-001", false},
        {"undeclared, 1b", "1", "<pdfaid:year>2024</pdfaid:year>", P::PdfA1b, "PDFA1B-XMP-PREDEFINED-PROPERTY-001", true},
        {"declared, misshapen, 2b", "2", declared + "<pdfaid:year>soon</pdfaid:year>", P::PdfA2b,
         "PDFA2B-XMP-EXTENSION-PROPERTY-VALUE-SHAPE-001", true},
    };
    for (const auto& c : cases)
        testing::expect_rule_decides_compliance(c.label, testing::pdfa_file(c.part, "B", c.body), c.profile, c.rule_id,
                                                c.reported);
}

// Each case breaks one part of a valid extension and expects exactly the listed codes. A property
// without a description also invalidates the property sequence, and a value type without a prefix
// invalidates the value-type sequence. The Bag field sequence, whose field also lacks a
// description, raises both the fields code and the field-description code. seq T fails because
// only Point is declared.
TEST(ExtensionSchemas, RecordsEveryIssueCode) {
    const struct {
        const char* name;
        std::string body;
        std::set<Issue> issues;
    } cases[] = {
        {"container written as Seq", extension(property("a", "Text"), "", schema_identity, "pdfaExtension:schemas", "Seq"), {Issue::Container}},
        {"container with another prefix", extension(property("a", "Text"), "", schema_identity, "other:schemas"), {Issue::Container}},
        {"schema without prefix",
         extension(property("a", "Text"), "",
                   "<pdfaSchema:schema>S</pdfaSchema:schema><pdfaSchema:namespaceURI>urn:test:p</pdfaSchema:namespaceURI>"),
         {Issue::SchemaPrefix}},
        {"schema with a foreign field", extension(property("a", "Text"), "", schema_identity + "<pdfaSchema:foo>f</pdfaSchema:foo>"),
         {Issue::ForeignField}},
        {"schema name as a structure",
         extension(property("a", "Text"), "",
                   "<pdfaSchema:schema rdf:parseType='Resource'/><pdfaSchema:namespaceURI>urn:test:p"
                   "</pdfaSchema:namespaceURI><pdfaSchema:prefix>p</pdfaSchema:prefix>"),
         {Issue::SchemaName}},
        {"category with a capital", extension(property("a", "Text", "External"), "", schema_identity), {Issue::PropertyCategory}},
        {"undeclared value type", extension(property("a", "Font"), "", schema_identity), {Issue::PropertyValueType}},
        {"property without description",
         extension("<rdf:li rdf:parseType='Resource'><pdfaProperty:name>a</pdfaProperty:name><pdfaProperty:valueType>"
                   "Text</pdfaProperty:valueType><pdfaProperty:category>internal</pdfaProperty:category></rdf:li>",
                   "", schema_identity),
         {Issue::SchemaProperties, Issue::PropertyDescription}},
        {"value type without prefix",
         extension(property("a", "Text"),
                   "<rdf:li rdf:parseType='Resource'><pdfaType:type>T</pdfaType:type><pdfaType:namespaceURI>urn:test:q"
                   "</pdfaType:namespaceURI><pdfaType:description>d</pdfaType:description></rdf:li>",
                   schema_identity),
         {Issue::SchemaValueTypes, Issue::TypePrefix}},
        {"field with an unknown type",
         extension(property("a", "Text"),
                   "<rdf:li rdf:parseType='Resource'><pdfaType:type>T</pdfaType:type><pdfaType:namespaceURI>urn:test:q"
                   "</pdfaType:namespaceURI><pdfaType:prefix>q</pdfaType:prefix><pdfaType:description>d"
                   "</pdfaType:description><pdfaType:field><rdf:Seq><rdf:li rdf:parseType='Resource'><pdfaField:name>"
                   "x</pdfaField:name><pdfaField:valueType>Nothing</pdfaField:valueType><pdfaField:description>d"
                   "</pdfaField:description></rdf:li></rdf:Seq></pdfaType:field></rdf:li>",
                   schema_identity),
         {Issue::FieldValueType}},
        {"field sequence as a Bag",
         extension(property("a", "Text"),
                   "<rdf:li rdf:parseType='Resource'><pdfaType:type>T</pdfaType:type><pdfaType:namespaceURI>urn:test:q"
                   "</pdfaType:namespaceURI><pdfaType:prefix>q</pdfaType:prefix><pdfaType:description>d"
                   "</pdfaType:description><pdfaType:field><rdf:Bag><rdf:li rdf:parseType='Resource'><pdfaField:name>"
                   "x</pdfaField:name><pdfaField:valueType>Text</pdfaField:valueType></rdf:li></rdf:Bag>"
                   "</pdfaType:field></rdf:li>",
                   schema_identity),
         {Issue::TypeFields, Issue::FieldDescription}},
        {"declared type used in a sequence", extension(property("a", "seq T"), point_type, schema_identity), {Issue::PropertyValueType}},
    };
    // Comparing whole sets means an extra code fails a case just as a missing one does.
    for (const auto& c : cases) EXPECT_EQ(findings(c.body).extension_schema_issues, c.issues) << c.name;
}

// Colorant is a known type only when the packet declares part 2.
TEST(ExtensionSchemas, Part2StructureTypesAreKnownWhenThePacketDeclaresPart2) {
    const std::string body = extension(property("a", "Colorant"), "", schema_identity);
    EXPECT_THAT(findings(body, "pdfaid:part='1'").extension_schema_issues, ElementsAre(Issue::PropertyValueType));
    EXPECT_THAT(findings(body, "pdfaid:part='2'").extension_schema_issues, IsEmpty());
}

// a and u are bound on the elements to the PDF/A and PDF/UA identification namespaces, while the
// rdf:Description attributes use pdfaid and pdfuaid. Each identification list gets one entry.
TEST(IdentificationPrefixes, RecordsPropertiesWrittenWithAnotherPrefix) {
    const std::string bound = " xmlns:a='http://www.aiim.org/pdfa/ns/id/' xmlns:u='http://www.aiim.org/pdfua/ns/id/'";
    const XmpMetadata metadata = findings("<a:part" + bound + ">1</a:part><u:corr" + bound + ">1</u:corr>",
                                          "pdfaid:conformance='B' pdfaid:corr='1' pdfuaid:part='1'");
    EXPECT_THAT(metadata.identification_prefix_issues, ElementsAre(4));
    EXPECT_THAT(metadata.pdfua_identification_prefix_issues, ElementsAre(5));
    // Identification elements reached through a default namespace, with no prefix at all, are not
    // recorded.
    const XmpMetadata default_namespace =
        findings("<part xmlns='http://www.aiim.org/pdfa/ns/id/'>1</part><amd xmlns='http://www.aiim.org/pdfa/ns/id/'>1</amd>");
    EXPECT_THAT(default_namespace.identification_prefix_issues, IsEmpty());
}

}  // namespace
}  // namespace zezav_ivoridovid
