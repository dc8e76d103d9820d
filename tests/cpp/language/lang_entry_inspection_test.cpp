#include "zezav_ivoridovid/language/lang_entry_inspection.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/language/language_tags.hpp"

namespace zezav_ivoridovid {
namespace {

struct LangCase {
    std::string lang;  // the /Lang value as written; empty for no /Lang entry
    bool rfc1766_finding;
    bool pdfa23_finding;
    bool pdfua1_finding;
};

// Object 1 is the dictionary under test; 2 and 3 are strings it may refer to; 4 refers to itself.
std::optional<pdf_reader::Document> document_with_lang(const std::string& lang) {
    testing::TestPdf pdf;
    pdf.object(1, lang.empty() ? "<< /Type /Catalog >>" : "<< /Type /Catalog /Lang " + lang + " >>")
        .object(2, "(x-klingon)")
        .object(3, "(1de)")
        .object(4, "4 0 R");
    return testing::load(pdf.build());
}

class LangEntry : public ::testing::TestWithParam<LangCase> {};

TEST_P(LangEntry, FindingPerGrammar) {
    const LangCase& c = GetParam();
    const auto document = document_with_lang(c.lang);
    ASSERT_TRUE(document);
    const auto catalog = document->object({1, 0});
    ASSERT_TRUE(catalog && catalog->as_dictionary());
    const auto finds = [&](LanguageTagGrammar grammar) {
        return inspect_dictionary_with(*catalog->as_dictionary(), *document, SafetyLimits{}, "document catalog",
                                       std::nullopt, grammar, "{where} refused")
            .has_value();
    };
    EXPECT_EQ(finds(is_language_tag), c.rfc1766_finding);
    EXPECT_EQ(finds(is_language_tag_pdfa23), c.pdfa23_finding);
    EXPECT_EQ(finds(is_language_tag_pdfua1), c.pdfua1_finding);
}

const LangCase lang_cases[] = {
    {"", false, false, false},  // no /Lang
    {"(en-US)", false, false, false},
    {"<FEFF0065006E002D00550053>", false, false, false},  // UTF-16BE en-US
    {"(de-1996)", true, false, false},
    {"(1de)", true, true, true},
    {"()", false, false, true},            // empty text
    {"<FEFF>", false, false, true},        // empty UTF-16BE text
    {"<EFBBBF656E>", false, false, false},  // UTF-8 en
    {"<FEFF00650301>", true, true, true},  // e with a combining accent
    {"<FEFF006500>", true, true, true},    // odd trailing byte
    {"<FEFFD83DDE00>", true, true, true},  // a surrogate pair
    {"(en\\030)", true, true, true},       // PDFDocEncoding breve
    {"(en\\177)", true, true, true},       // undefined PDFDocEncoding byte
    {"(\\351n)", true, true, true},        // Latin-1 e acute
    {"/en", false, false, false},          // a name
    {"7", false, false, false},
    {"null", false, false, false},
    {"2 0 R", false, false, false},  // refers to x-klingon
    {"3 0 R", true, true, true},     // refers to 1de
    {"9 0 R", false, false, false},  // missing object
    {"4 0 R", false, false, false},  // reference cycle
};

INSTANTIATE_TEST_SUITE_P(Values, LangEntry, ::testing::ValuesIn(lang_cases));

TEST(LangEntry, FindingNamesThePlaceAndObject) {
    const auto document = document_with_lang("(en_US)");
    ASSERT_TRUE(document);
    const auto catalog = document->object({1, 0});
    const auto finding = inspect_dictionary_with(*catalog->as_dictionary(), *document, SafetyLimits{},
                                                 "structure element", PdfObjectId{7, 0}, is_language_tag_pdfua1,
                                                 content_rules::language_tag.message);
    EXPECT_EQ(finding,
              (RuleFailure{"structure element /Lang is not an RFC 1766 language identifier", PdfObjectId{7, 0}}));
}

}  // namespace
}  // namespace zezav_ivoridovid
