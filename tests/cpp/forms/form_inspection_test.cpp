/*
 * Tests forms::inspect, which walks a PDF's AcroForm fields and widget annotations and sorts rule
 * failures into six lists of a FormSummary. Each case starts from the conforming form built by
 * form(), changes one entry or object, and compares the flattened findings with the expected
 * strings. So the order and wording of the messages are part of what is checked. Other tests cover
 * inherited /TU and /Lang, the field-depth error and the limit on stored field findings.
 */
#include "zezav_ivoridovid/forms/form_inspection.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/cpp/annotations/annotation_test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::AnnotatedPdf;
using Objects = std::map<std::uint32_t, std::string>;

// A text field (object 12, in /Fields) whose widget 10 is tagged as a Form element through
// StructParent 0; the catalog has /Lang.
AnnotatedPdf form(const std::string& widget_entries, const std::string& acro_form_entries = "",
                  const Objects& more = {}) {
    // Objects 20 and 21 tie StructParent 0 to a Form element through the parent tree. Objects from
    // more are added last, and cases use this to replace object 12 or 20.
    AnnotatedPdf pdf;
    pdf.catalog_entries =
        "/Lang (en) /StructTreeRoot 21 0 R /AcroForm << /Fields [12 0 R] " + acro_form_entries + " >>";
    pdf.object(10, "<< /Type /Annot /Subtype /Widget /Rect [10 10 20 20] /F 4 /Parent 12 0 R /StructParent 0 " +
                       widget_entries + " >>")
        .object(11, testing::stream_body("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", ""))
        .object(12, "<< /FT /Tx /T (name) /TU (Your name) /Kids [10 0 R] >>")
        .object(20, "<< /S /Form >>")
        .object(21, "<< /Type /StructTreeRoot /ParentTree << /Nums [0 20 0 R] >> >>");
    for (const auto& [number, body] : more) pdf.object(number, body);
    return pdf;
}

// An /AP dictionary whose normal appearance is the empty form XObject 11.
const std::string with_appearance = "/AP << /N 11 0 R >>";

// The same limits go to both inspect_pdf and forms::inspect, so a test that lowers one lowers
// both.
Result<FormSummary, PdfError> run(const AnnotatedPdf& pdf, const SafetyLimits& limits = {}) {
    return testing::inspect_pdf(
        pdf,
        [&](const pdf_reader::Document& document, const std::vector<PageEntry>& pages) {
            return forms::inspect(document, pages, limits);
        },
        limits);
}

// Flattens the six lists, in fixed order, into "list: message [object]" strings. The object number
// is added only when the failure carries one.
std::vector<std::string> findings(const FormSummary& s) {
    const std::pair<const char*, const std::vector<RuleFailure>*> lists[] = {
        {"need appearances", &s.need_appearances}, {"appearance", &s.widget_without_appearance},
        {"tu alt", &s.widget_without_tu_or_alt},   {"form tag", &s.widget_not_tagged_form},
        {"tu language", &s.tu_without_language},   {"xfa", &s.dynamic_xfa},
    };
    std::vector<std::string> found;
    for (const auto& [name, list] : lists) {
        for (const RuleFailure& failure : *list) {
            std::string text = std::string(name) + ": " + failure.message;
            if (failure.object_id) text += " [" + std::to_string(failure.object_id->object_number) + "]";
            found.push_back(text);
        }
    }
    return found;
}

struct Case {
    const char* label;
    AnnotatedPdf pdf;
    std::vector<std::string> expected;
};

// ASSERT stops at the first case whose inspection returns an error, and reports its label and the
// error text.
void expect_findings(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto summary = run(c.pdf);
        ASSERT_TRUE(summary) << c.label << ": " << summary.error().display();
        EXPECT_EQ(findings(summary.value()), c.expected) << c.label;
    }
}

// Shared prefix of widget messages; the widget is annotation 0 of page 1.
const std::string widget = "Widget annotation 0 on page 1 ";
const std::string no_appearance = "appearance: " + widget + "has no appearance dictionary [10]";

// /NeedAppearances false or null raises nothing, while true or any non-boolean raises a finding.
// When /AcroForm is indirect, the finding carries its object number, 30.
TEST(FormInspection, AcroFormEntries) {
    const std::string need = "need appearances: the catalog AcroForm has /NeedAppearances true or a non-boolean value";
    AnnotatedPdf indirect = form(with_appearance);
    indirect.catalog_entries = "/Lang (en) /StructTreeRoot 21 0 R /AcroForm 30 0 R";
    indirect.object(30, "<< /Fields [12 0 R] /NeedAppearances true >>");
    expect_findings({
        {"conforming", form(with_appearance), {}},
        {"false", form(with_appearance, "/NeedAppearances false"), {}},
        {"null", form(with_appearance, "/NeedAppearances null"), {}},
        {"true", form(with_appearance, "/NeedAppearances true"), {need}},
        {"not a boolean", form(with_appearance, "/NeedAppearances 1"), {need}},
        {"indirect AcroForm names itself", indirect, {need + " [30]"}},
    });
}

// A zero-area /Rect exempts a missing /AP. An /AP that is a stream rather than a dictionary counts
// as missing. /TU may come from any ancestor field, but the widget's own /TU counts only when its
// parent has no /FT. With /F 6 the widget is hidden, and of the widget checks only the appearance
// check still applies.
TEST(FormInspection, Widgets) {
    const std::string tu_alt = "tu alt: " + widget +
                               "has neither a non-empty inherited /TU entry nor a non-empty /Alt entry in its "
                               "enclosing structure element [10]";
    const std::string not_form = "form tag: " + widget + "is not nested within a Form structure element [10]";
    const Objects untagged_field = {{12, "<< /FT /Tx /T (name) /Kids [10 0 R] >>"}};
    expect_findings({
        {"no /AP", form(""), {no_appearance}},
        {"no /AP, zero /Rect", form("/Rect [0 0 0 0]"), {}},
        {"/AP a stream", form("/AP 11 0 R"), {no_appearance}},
        {"tagged as Span", form(with_appearance, "", {{20, "<< /S /Span >>"}}), {not_form}},
        {"no /TU, no /Alt", form(with_appearance, "", untagged_field), {tu_alt}},
        {"/Alt instead of /TU",
         form(with_appearance, "", {{12, untagged_field.at(12)}, {20, "<< /S /Form /Alt (x) >>"}}), {}},
        {"/TU from the grandparent",
         form(with_appearance, "",
              {{12, "<< /FT /Tx /T (name) /Parent 13 0 R /Kids [10 0 R] >>"}, {13, "<< /T (group) /TU (Name) >>"}}),
         {}},
        {"parent without /FT: the widget's own /TU",
         form(with_appearance + " /TU (Own)", "", {{12, "<< /T (name) /Kids [10 0 R] >>"}}), {}},
        {"parent with /FT ignores the widget's /TU", form(with_appearance + " /TU (Own)", "", untagged_field),
         {tu_alt}},
        {"hidden widget: only the appearance", form("/F 6", "", {{20, "<< /S /Span >>"}, {12, untagged_field.at(12)}}),
         {no_appearance}},
    });
}

// Without a catalog /Lang, fields 12 and 15 are reported by their position in the tree. Object 14
// has no /T and is skipped as a widget. Object 15 is listed as its own kid and again under 13, yet
// is reported once.
TEST(FormInspection, FieldLanguage) {
    AnnotatedPdf no_lang = form(with_appearance);
    no_lang.catalog_entries = "/StructTreeRoot 21 0 R /AcroForm << /Fields [12 0 R 13 0 R] >>";
    no_lang.object(13, "<< /T (group) /Kids [14 0 R 15 0 R] >>")
        .object(14, "<< /TU (No name) >>")  // a widget: no /T
        .object(15, "<< /T (inner) /TU (Inner) /Kids [13 0 R 15 0 R] >>");
    const auto summary = run(no_lang);
    ASSERT_TRUE(summary) << summary.error().display();
    EXPECT_EQ(findings(summary.value()),
              (std::vector<std::string>{
                  "tu language: AcroForm field 0 has /TU without an associated structure or catalog /Lang [12]",
                  "tu language: AcroForm field 1 child 1 has /TU without an associated structure or catalog /Lang "
                  "[15]"}));

    AnnotatedPdf element_lang = no_lang;
    // Field 12 now reaches a structure element with /Lang through StructParent 1, and 15's /TU is
    // null, so no findings remain.
    element_lang.object(12, "<< /FT /Tx /T (name) /TU (Your name) /Kids [10 0 R] /StructParent 1 >>")
        .object(21, "<< /ParentTree << /Nums [0 20 0 R 1 22 0 R] >> >>")
        .object(22, "<< /S /Form /Lang (en) >>")
        .object(15, "<< /T (inner) /TU null >>");
    const auto tagged = run(element_lang);
    ASSERT_TRUE(tagged) << tagged.error().display();
    EXPECT_TRUE(findings(tagged.value()).empty());
}

// A chain of 300 nested fields ends in a ReferenceDepth error at 256 rather than a partial
// summary.
TEST(FormInspection, DeepFieldTreesEndWithTheDepthError) {
    AnnotatedPdf deep = form(with_appearance);
    for (std::uint32_t i = 0; i < 300; ++i)
        deep.object(100 + i, "<< /T (f) /Kids [" + std::to_string(101 + i) + " 0 R] >>");
    deep.catalog_entries = "/Lang (en) /AcroForm << /Fields [100 0 R] >>";
    const auto summary = run(deep);
    ASSERT_FALSE(summary);
    EXPECT_EQ(summary.error().display(), PdfError{PdfError::ReferenceDepth{256}}.display());
}

// Fifty fields, each with /TU and no /Lang anywhere, yield only two stored findings, and the first
// is for field 0.
TEST(FormInspection, FieldFindingsKeepWhatTheReportShows) {
    AnnotatedPdf many = form(with_appearance);
    std::string fields;
    for (std::uint32_t i = 0; i < 50; ++i) {
        fields += std::to_string(100 + i) + " 0 R ";
        many.object(100 + i, "<< /T (f) /TU (x) >>");
    }
    many.catalog_entries = "/AcroForm << /Fields [" + fields + "] >>";
    const auto summary = run(many);
    ASSERT_TRUE(summary) << summary.error().display();
    ASSERT_EQ(summary.value().tu_without_language.size(), 2u);
    EXPECT_EQ(summary.value().tu_without_language.front().message,
              "AcroForm field 0 has /TU without an associated structure or catalog /Lang");
}

}  // namespace
}  // namespace zezav_ivoridovid
