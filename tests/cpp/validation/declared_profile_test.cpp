/*
 * Tests declared_profile, which reads a document's XMP identification facts and returns the PDF/A
 * or PDF/UA profile they declare, or a ValidationError. The two builders make documents with only
 * the pdfaid or only the pdfuaid schema. The cases cover accepted declarations, the exact text for
 * each rejected one, the profiles named when both schemas appear, and XMP that failed to parse.
 */
#include "zezav_ivoridovid/validation/declared_profile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using Values = std::vector<std::string>;

// revs defaults to one four-digit value so part 4 declarations pass the rev check; error cases
// pass an empty or malformed list to trip it.
DocumentFacts pdfa_declaring(Values parts, Values conformances, Values revs = {"2020"}) {
    XmpMetadata xmp;
    xmp.has_pdfaid_properties = true;
    xmp.pdfaid_parts = std::move(parts);
    xmp.pdfaid_conformances = std::move(conformances);
    xmp.pdfaid_revs = std::move(revs);
    DocumentFacts document;
    document.xmp = xmp;
    return document;
}

DocumentFacts pdfua_declaring(Values parts) {
    XmpMetadata xmp;
    xmp.has_pdfuaid_properties = true;
    xmp.pdfuaid_parts = std::move(parts);
    DocumentFacts document;
    document.xmp = xmp;
    return document;
}

// A part with a leading plus sign and zero is accepted, as "+02" gives PdfA2u. Part 4 is accepted
// with no conformance value, whereas part 2 without one is an error.
TEST(DeclaredProfile, KnownDeclarations) {
    struct Case { DocumentFacts document; P profile; };
    const Case cases[] = {
        {pdfa_declaring({"1"}, {"B"}), P::PdfA1b},  {pdfa_declaring({"1"}, {"A"}), P::PdfA1a},
        {pdfa_declaring({"2"}, {"B"}), P::PdfA2b},  {pdfa_declaring({"2"}, {"A"}), P::PdfA2a},
        {pdfa_declaring({"2"}, {"U"}), P::PdfA2u},  {pdfa_declaring({"3"}, {"B"}), P::PdfA3b},
        {pdfa_declaring({"3"}, {"A"}), P::PdfA3a},  {pdfa_declaring({"3"}, {"U"}), P::PdfA3u},
        {pdfa_declaring({"4"}, {}), P::PdfA4},      {pdfa_declaring({"4"}, {"E"}), P::PdfA4e},
        {pdfa_declaring({"4"}, {"F"}), P::PdfA4f},  {pdfa_declaring({"+02"}, {"U"}), P::PdfA2u},
        {pdfa_declaring({"\xD9\xA3"}, {"B"}), P::PdfA3b},
        {pdfua_declaring({"1"}), P::PdfUa1},        {pdfua_declaring({"2"}), P::PdfUa2},
        {pdfua_declaring({"\xEF\xBC\x91"}), P::PdfUa1},
    };
    for (const auto& c : cases) {
        const auto result = declared_profile(c.document);
        // The error's display text is streamed so a rejected declaration shows why.
        ASSERT_TRUE(result) << result.error().display();
        EXPECT_EQ(result.value(), c.profile);
    }
}

TEST(DeclaredProfile, ErrorTexts) {
    // Most expected texts are this prefix plus a reason; the no-declaration text stands alone.
    const std::string invalid = "document has an invalid validation profile declaration: ";
    const std::string none = "document does not declare a PDF/A or PDF/UA validation profile, declare it with --profile";

    DocumentFacts unparsed;
    unparsed.xmp_error = "unterminated XML tag";
    DocumentFacts no_schema;
    // An XMP packet with neither schema gets the same error as no XMP at all.
    no_schema.xmp = XmpMetadata{};
    DocumentFacts both = pdfa_declaring({"1"}, {"B"});
    both.xmp->has_pdfuaid_properties = true;

    struct Case { DocumentFacts document; std::string text; };
    // In these cases "1.0", " 1" and "one" are not integers, while 3 and -1 parse and then name no
    // known profile. Conformance must be an upper-case letter valid for the part, so "u", "BB", ""
    // and "e" fail. A list is quoted in full, with a quote inside a value escaped by a backslash.
    const Case cases[] = {
        {unparsed, invalid + "XMP metadata could not be parsed: unterminated XML tag"},
        {DocumentFacts{}, none},
        {no_schema, none},
        {both, invalid + "both PDF/A and PDF/UA identification schemas are present"},
        {pdfua_declaring({}), invalid + "expected exactly one pdfuaid:part value, found none"},
        {pdfua_declaring({"1", "2"}), invalid + R"(expected exactly one pdfuaid:part value, found ["1", "2"])"},
        {pdfua_declaring({"one"}), invalid + R"(pdfuaid:part value "one" is not an integer)"},
        {pdfua_declaring({"1.0"}), invalid + R"(pdfuaid:part value "1.0" is not an integer)"},
        {pdfua_declaring({"3"}), invalid + "pdfuaid:part 3 does not identify a known PDF/UA profile"},
        {pdfua_declaring({"-1"}), invalid + "pdfuaid:part -1 does not identify a known PDF/UA profile"},
        {pdfa_declaring({}, {"B"}), invalid + "expected exactly one pdfaid:part value, found none"},
        {pdfa_declaring({"1", "1"}, {"B"}), invalid + R"(expected exactly one pdfaid:part value, found ["1", "1"])"},
        {pdfa_declaring({" 1"}, {"B"}), invalid + R"(pdfaid:part value " 1" is not an integer)"},
        {pdfa_declaring({"a\"b"}, {"B"}), invalid + R"(pdfaid:part value "a\"b" is not an integer)"},
        {pdfa_declaring({"2"}, {"B", "U"}),
         invalid + R"(expected at most one pdfaid:conformance value, found ["B", "U"])"},
        {pdfa_declaring({"2"}, {"u"}),
         invalid + R"(pdfaid:part 2 and pdfaid:conformance "u" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"2"}, {}),
         invalid + "pdfaid:part 2 without pdfaid:conformance does not identify a known PDF/A profile"},
        {pdfa_declaring({"1"}, {"U"}),
         invalid + R"(pdfaid:part 1 and pdfaid:conformance "U" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"2"}, {"BB"}),
         invalid + R"(pdfaid:part 2 and pdfaid:conformance "BB" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"4"}, {""}),
         invalid + R"(pdfaid:part 4 and pdfaid:conformance "" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"4"}, {"B"}),
         invalid + R"(pdfaid:part 4 and pdfaid:conformance "B" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"4"}, {"e"}),
         invalid + R"(pdfaid:part 4 and pdfaid:conformance "e" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"4"}, {}, {}),
         invalid + "pdfaid:part 4 requires exactly one pdfaid:rev value of four digits, found none"},
        {pdfa_declaring({"4"}, {"F"}, {"20"}),
         invalid + R"(pdfaid:part 4 requires exactly one pdfaid:rev value of four digits, found ["20"])"},
        {pdfa_declaring({"4"}, {"E"}, {"2020", "2021"}),
         invalid + R"(pdfaid:part 4 requires exactly one pdfaid:rev value of four digits, found ["2020", "2021"])"},
        {pdfa_declaring({"5"}, {"B"}),
         invalid + R"(pdfaid:part 5 and pdfaid:conformance "B" do not identify a known PDF/A profile)"},
        {pdfa_declaring({"\xD9\xA2"}, {"x"}),
         invalid + R"(pdfaid:part 2 and pdfaid:conformance "x" do not identify a known PDF/A profile)"},
    };
    // ASSERT_FALSE ends the case before error() is read on a result that holds a profile.
    for (const auto& c : cases) {
        const auto result = declared_profile(c.document);
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error().display(), c.text);
    }
}

// A document that claims PDF/A and PDF/UA gets the declaration error, which names both profiles
// when each claim is well formed.
TEST(DeclaredProfile, DualClaimsNameBothProfiles) {
    struct Case { Values pdfa_parts, pdfua_parts; std::vector<P> declared; };
    const Case cases[] = {
        {{"2"}, {"1"}, {P::PdfA2b, P::PdfUa1}},
        {{"2"}, {}, {}},
        {{"7"}, {"1"}, {}},
    };
    for (const Case& c : cases) {
        // Every case gives conformance B, so part 2 reads as PdfA2b.
        DocumentFacts document = pdfa_declaring(c.pdfa_parts, {"B"});
        document.xmp->has_pdfuaid_properties = true;
        document.xmp->pdfuaid_parts = c.pdfua_parts;
        const auto result = declared_profile(document);
        ASSERT_FALSE(result);
        // get_if returns null unless the error holds the InvalidDeclaration alternative.
        const auto* error = std::get_if<ValidationError::InvalidDeclaration>(&result.error().value);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->text, "both PDF/A and PDF/UA identification schemas are present");
        // Only a well-formed pair lists both profiles; an empty pdfuaid list or part 7 leaves
        // declared empty though the text is the same.
        EXPECT_EQ(error->declared, c.declared) << c.pdfa_parts.size() << c.pdfua_parts.size();
    }
}

TEST(DeclaredProfile, ParseErrorWinsOverMissingXmp) {
    // Metadata that did not parse is a broken declaration, not a missing one.
    DocumentFacts document;
    document.xmp_error = "XMP XML nesting depth exceeds 128";
    const auto result = declared_profile(document);
    ASSERT_FALSE(result);
    // Only the alternative is checked here; the text for a parse error is checked in ErrorTexts.
    EXPECT_TRUE(std::holds_alternative<ValidationError::InvalidDeclaration>(result.error().value));
}

}  // namespace
}  // namespace zezav_ivoridovid
