/*
 * Tests annotations::inspect end to end. Each case builds a small PDF through AnnotatedPdf whose
 * first page holds annotation object 10, runs the inspection, and flattens the AnnotationSummary
 * into "list: message [object]" strings in a fixed list order, so a whole summary compares as one
 * vector. The default document is built to produce no findings. Each case edits a few annotation
 * entries or swaps in other objects, showing exactly which lists that change fills. Later tests
 * cover the page walk, a page with 100,000 annotations, and how parent tree loops and object
 * limits end the walk with an error.
 */
#include "zezav_ivoridovid/annotations/annotation_inspection.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/cpp/annotations/annotation_test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::AnnotatedPdf;
using Entries = std::map<std::string, std::string>;
using Objects = std::map<std::uint32_t, std::string>;

// A printable Text annotation with a stream appearance, tagged through StructParent 0 as an
// Annot element with /Alt, on a page with /Tabs /S: nothing to find.
const Entries good_annotation = {{"Subtype", "/Text"}, {"Rect", "[10 10 20 20]"}, {"F", "4"},
                                 {"AP", "<< /N 11 0 R >>"}, {"StructParent", "0"}};

// The annotation's entries after `changes`; an empty value removes the entry.
std::string annotation(const Entries& changes = {}) {
    // Entries is a std::map, so the dictionary is always written in key order and each expected
    // result is deterministic.
    Entries entries = good_annotation;
    for (const auto& [key, value] : changes) {
        // An empty value deletes the key, so {{"F", ""}} yields an annotation with no /F at all.
        if (value.empty())
            entries.erase(key);
        else
            entries[key] = value;
    }
    // /Type /Annot always comes first; it is not in good_annotation and cannot be removed through
    // changes.
    std::string body = "<< /Type /Annot";
    for (const auto& [key, value] : entries) body += " /" + key + " " + value;
    return body + " >>";
}

// Object 11 is the form XObject used as the appearance stream. Object 20 is the structure element
// reached from StructParent 0 through the parent tree in object 21, which the catalog names as
// /StructTreeRoot.
AnnotatedPdf document(const std::string& annotation_body, const Objects& more = {}) {
    AnnotatedPdf pdf;
    pdf.catalog_entries = "/StructTreeRoot 21 0 R";
    pdf.page_entries = "/Tabs /S";
    pdf.object(10, annotation_body)
        .object(11, testing::stream_body("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", ""))
        .object(20, "<< /S /Annot /Alt (A note) >>")
        .object(21, "<< /Type /StructTreeRoot /ParentTree << /Nums [0 20 0 R] >> >>");
    // Cases pass objects 20 or 21 here to replace the defaults written above, for example an
    // element without /Alt.
    for (const auto& [number, body] : more) pdf.object(number, body);
    return pdf;
}

// limits is passed both to the reader in inspect_pdf and to annotations::inspect, so an object
// limit can be hit in either place.
Result<AnnotationSummary, PdfError> run(const AnnotatedPdf& pdf, bool catalog_has_lang = true,
                                        const SafetyLimits& limits = {}) {
    return testing::inspect_pdf(
        pdf,
        [&](const pdf_reader::Document& document, const std::vector<PageEntry>& pages) {
            return annotations::inspect(document, pages, catalog_has_lang, limits);
        },
        limits);
}

// Every finding as "list: message [object]", lists in their fixed order.
std::vector<std::string> findings(const AnnotationSummary& s) {
    // This order fixes the order of every expected vector below; a summary list left out of this
    // table would go unchecked.
    const std::pair<const char*, const std::vector<RuleFailure>*> lists[] = {
        {"tabs", &s.pages_without_tabs},
        {"subtype1", &s.pdfa1_subtype},
        {"subtype2", &s.pdfa2_subtype},
        {"opacity", &s.opacity},
        {"flags1", &s.pdfa1_flags},
        {"flags2", &s.pdfa2_flags},
        {"flags missing", &s.flags_missing},
        {"ap missing", &s.appearance_missing},
        {"color", &s.color_arrays},
        {"ap entries", &s.appearance_entries},
        {"button1", &s.pdfa1_button_appearance},
        {"button2", &s.pdfa2_button_appearance},
        {"normal", &s.normal_appearance},
        {"annot tag", &s.not_tagged_annot},
        {"link tag", &s.link_not_tagged_link},
        {"link contents", &s.link_without_contents},
        {"contents alt", &s.without_contents_or_alt},
        {"trapnet", &s.visible_trap_net},
        {"printer mark", &s.printer_mark_in_structure},
        {"language", &s.contents_without_language},
    };
    std::vector<std::string> found;
    for (const auto& [name, list] : lists) {
        for (const RuleFailure& failure : *list) {
            std::string text = std::string(name) + ": " + failure.message;
            // Only the object number is printed, not the generation. A finding with no object id
            // gets no bracket, as the direct-annotation case shows.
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

// catalog_has_lang applies to every case in one call. A failed read stops the whole call, and the
// label names the case.
void expect_findings(const std::vector<Case>& cases, bool catalog_has_lang = true) {
    for (const Case& c : cases) {
        const auto summary = run(c.pdf, catalog_has_lang);
        ASSERT_TRUE(summary) << c.label << ": " << summary.error().display();
        EXPECT_EQ(findings(summary.value()), c.expected) << c.label;
    }
}

// Every annotation in these cases is index 0 on page 1: indexes count from 0 and pages from 1.
const std::string label = "annotation 0 on page 1 ";

// /F values follow the PDF annotation flag bits. 4 is Print alone, 6 is Print plus Hidden (2), 36
// is Print plus NoView (32), and 260 is Print plus ToggleNoView (256). That last flag is judged
// only under PDF/A-2/3.
TEST(AnnotationInspection, SubtypesAndFlags) {
    expect_findings({
        {"conforming", document(annotation()), {}},
        {"PDF/A-2 only subtype", document(annotation({{"Subtype", "/Caret"}})),
         {"subtype1: " + label + "has a missing or forbidden /Subtype [10]"}},
        {"unknown subtype", document(annotation({{"Subtype", "/Sound"}})),
         {"subtype1: " + label + "has a missing or forbidden /Subtype [10]",
          "subtype2: " + label + "has a missing or forbidden /Subtype [10]"}},
        {"no /F", document(annotation({{"F", ""}})),
         {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]",
          "flags missing: " + label + "has no required /F annotation flags [10]"}},
        {"/F not an integer counts as missing", document(annotation({{"F", "(4)"}})),
         {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]",
          "flags missing: " + label + "has no required /F annotation flags [10]"}},
        {"Popup without /F", document(annotation({{"Subtype", "/Popup"}, {"F", ""}})),
         {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]"}},
        {"hidden", document(annotation({{"F", "6"}})),
         {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]",
          "flags2: " + label + "has invalid PDF/A-2/3 annotation flags [10]"}},
        {"NoView", document(annotation({{"F", "36"}})),
         {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]",
          "flags2: " + label + "has invalid PDF/A-2/3 annotation flags [10]"}},
        {"ToggleNoView, which PDF/A-1 predates", document(annotation({{"F", "260"}})),
         {"flags2: " + label + "has invalid PDF/A-2/3 annotation flags [10]"}},
    });
}

// The cases show the following behaviour. /CA within 2^-23 of 1 passes, and a /CA that is not a
// number is not judged. /C and /IC together give one finding. /AP is required only when /Rect has
// area, so [10 10 10 10] needs none. An /AP that is itself a stream is left alone.
TEST(AnnotationInspection, OpacityColourAndAppearance) {
    // Object 13 acts as the widget's /Parent field and supplies /FT /Btn for widgets without their
    // own /FT.
    const Objects button_parent = {{13, "<< /FT /Btn >>"}};
    // The same message is expected in the PDF/A-1 and PDF/A-2 button lists; the cases differ only
    // in which lists they fill.
    const std::string button = label + "is a button Widget whose normal appearance is not a nonempty subdictionary [10]";
    const std::string button1 = "button1: " + button, button2 = "button2: " + button;
    expect_findings({
        {"opacity within 2^-23 of 1", document(annotation({{"CA", "0.9999999"}})), {}},
        {"half opacity", document(annotation({{"CA", "0.5"}})), {"opacity: " + label + "has /CA other than 1 [10]"}},
        {"opacity of another type", document(annotation({{"CA", "(0.5)"}})), {}},
        {"empty /C", document(annotation({{"C", "[]"}})), {"color: " + label + "contains /C or /IC [10]"}},
        {"/C and /IC once", document(annotation({{"C", "[0]"}, {"IC", "[1 0 0]"}})),
         {"color: " + label + "contains /C or /IC [10]"}},
        {"no /AP with an area", document(annotation({{"AP", ""}})),
         {"ap missing: " + label + "has no required /AP appearance dictionary [10]"}},
        {"no /AP, zero /Rect", document(annotation({{"AP", ""}, {"Rect", "[10 10 10 10]"}})), {}},
        {"/AP with /D", document(annotation({{"AP", "<< /N 11 0 R /D 11 0 R >>"}})),
         {"ap entries: " + label + "has an /AP dictionary with entries other than only /N [10]"}},
        {"/AP a stream is not judged", document(annotation({{"AP", "11 0 R"}})), {}},
        {"normal appearance a dictionary", document(annotation({{"AP", "<< /N << /On 11 0 R >> >>"}})),
         {"normal: " + label + "has a normal appearance that is not a stream [10]"}},
        {"check box states", document(annotation({{"Subtype", "/Widget"}, {"FT", "/Btn"},
                                                  {"AP", "<< /N << /Off 11 0 R /On 12 0 R >> >>"}})),
         {}},
        {"button with a stream", document(annotation({{"Subtype", "/Widget"}, {"Parent", "13 0 R"}}), button_parent),
         {button1, button2}},
        {"check box with its own /FT and a stream", document(annotation({{"Subtype", "/Widget"}, {"FT", "/Btn"}})),
         {button1, button2}},
        {"push button with a stream",
         document(annotation({{"Subtype", "/Widget"}, {"Parent", "13 0 R"}}), {{13, "<< /FT /Btn /Ff 65536 >>"}}),
         {button2}},
        {"push button with its own /FT and /Ff and a stream",
         document(annotation({{"Subtype", "/Widget"}, {"FT", "/Btn"}, {"Ff", "65536"}})), {button2}},
        {"push button with states",
         document(annotation({{"Subtype", "/Widget"}, {"FT", "/Btn"}, {"Ff", "65537"},
                              {"AP", "<< /N << /Off 11 0 R >> >>"}})),
         {}},
        {"push button with neither",
         document(annotation({{"Subtype", "/Widget"}, {"FT", "/Btn"}, {"Ff", "65536"}, {"AP", "<< /N 5 >>"}})),
         {button1, button2}},
        {"button states without a stream",
         document(annotation({{"Subtype", "/Widget"}, {"Parent", "13 0 R"}, {"AP", "<< /N << /Off 12 0 R >> >>"}}),
                  button_parent),
         {button1, button2}},
    });
}

// A /Link whose element 20 carries the given /S and no /Alt. An empty value in changes is passed
// on to annotation(), which removes that key.
AnnotatedPdf link(const std::string& element_type, const Entries& changes = {}, const Objects& more = {}) {
    Entries entries = {{"Subtype", "/Link"}, {"Contents", "(Go there)"}};
    for (const auto& [key, value] : changes) entries[key] = value;
    Objects objects = {{20, "<< /S /" + element_type + " >>"}};
    objects.insert(more.begin(), more.end());
    return document(annotation(entries), objects);
}

TEST(AnnotationInspection, AccessibilityOfVisibleAnnotations) {
    // The role map resolves the custom /MyLink to /Link, while /A and /B map to each other in a
    // loop.
    const Objects role_map = {{21, "<< /ParentTree << /Nums [0 20 0 R] >> /RoleMap << /MyLink /Link >> >>"}};
    const Objects role_loop = {{21, "<< /ParentTree << /Nums [0 20 0 R] >> /RoleMap << /A /B /B /A >> >>"}};
    const std::string not_link = "link tag: " + label + "is not nested within a Link structure element [10]";
    // The cases show that a role map loop is reported as a missing Link tag rather than an error.
    // A Link whose /Rect reaches past 100 is not judged even without /Contents. A hidden Link
    // draws only the flag findings. A Widget without a structure parent draws no accessibility
    // finding.
    expect_findings({
        {"tagged Link", link("Link"), {}},
        {"Link through the role map", link("MyLink", {}, role_map), {}},
        {"Link tagged as Annot", link("Annot"), {not_link}},
        {"role map loop", link("A", {}, role_loop), {not_link}},
        {"Link without /Contents", link("Link", {{"Contents", "()"}}),
         {"link contents: " + label + "does not include a non-empty /Contents alternate description [10]"}},
        {"Link beyond the crop box", link("Span", {{"Contents", ""}, {"Rect", "[95 95 101 100]"}}), {}},
        {"Link touching the crop box", link("Span", {{"Rect", "[0 0 100 100]"}}), {not_link}},
        {"hidden Link", link("Span", {{"Contents", ""}, {"F", "6"}}),
         {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]",
          "flags2: " + label + "has invalid PDF/A-2/3 annotation flags [10]"}},
        {"untagged Text", document(annotation({{"StructParent", ""}})),
         {"annot tag: " + label + "is not nested within an Annot structure element [10]",
          "contents alt: " + label +
              "has neither a non-empty /Contents entry nor a non-empty /Alt entry in its enclosing structure "
              "element [10]"}},
        {"/Contents instead of /Alt", document(annotation({{"Contents", "(Note)"}}), {{20, "<< /S /Annot >>"}}), {}},
        {"TrapNet", document(annotation({{"Subtype", "/TrapNet"}})),
         {"trapnet: " + label + "is a visible, in-crop-box TrapNet annotation [10]"}},
        {"PrinterMark in the structure", document(annotation({{"Subtype", "/PrinterMark"}})),
         {"printer mark: " + label +
          "is a visible, in-crop-box PrinterMark annotation included in logical structure [10]"}},
        {"PrinterMark outside the structure", document(annotation({{"Subtype", "/PrinterMark"}, {"StructParent", ""}})),
         {}},
        {"Widgets are left to the forms", document(annotation({{"Subtype", "/Widget"}, {"StructParent", ""}})), {}},
        {"parent tree entry only under a direct kid",
         document(annotation(), {{21, "<< /ParentTree << /Kids [<< /Nums [0 20 0 R] >>] >> >>"}}),
         {"annot tag: " + label + "is not nested within an Annot structure element [10]",
          "contents alt: " + label +
              "has neither a non-empty /Contents entry nor a non-empty /Alt entry in its enclosing structure "
              "element [10]"}},
        {"parent tree entry under an indirect kid",
         document(annotation(), {{21, "<< /ParentTree << /Kids [22 0 R] >> >>"}, {22, "<< /Nums [0 20 0 R] >>"}}),
         {}},
    });
}

// The first call passes catalog_has_lang true and expects nothing; every case in the second call
// runs without a catalog /Lang.
TEST(AnnotationInspection, ContentsLanguage) {
    const std::string text = "language: " + label + "has /Contents without a tagged-structure or catalog /Lang [10]";
    const auto with_contents = annotation({{"Contents", "(Note)"}});
    expect_findings({{"catalog /Lang", document(with_contents), {}}}, true);
    expect_findings(
        {
            {"no /Lang anywhere", document(with_contents), {text}},
            {"element /Lang", document(with_contents, {{20, "<< /S /Annot /Lang (de) >>"}}), {}},
            {"element /Lang null", document(with_contents, {{20, "<< /S /Annot /Alt (x) /Lang null >>"}}), {text}},
            {"no /Contents", document(annotation()), {}},
            {"hidden annotations too",
             document(annotation({{"Contents", "(Note)"}, {"F", "6"}, {"StructParent", ""}})),
             {"flags1: " + label + "is not printable or is hidden, invisible, or not viewable [10]",
              "flags2: " + label + "has invalid PDF/A-2/3 annotation flags [10]", text}},
        },
        false);
}

// Covers /Tabs per page, annotations shared between pages, direct and non-annotation /Annots
// entries, an /Annots array that contains itself, and crop boxes read per page.
TEST(AnnotationInspection, PagesAndTheWalk) {
    AnnotatedPdf untabbed = document(annotation());
    untabbed.page_entries = "/Tabs /R";
    AnnotatedPdf empty_annots = document(annotation());
    empty_annots.page_entries.clear();
    empty_annots.annots = "[]";
    AnnotatedPdf shared = document(annotation({{"CA", "0.5"}}));
    // Page 2 lists object 10 again; the opacity finding appears once, as page 1's annotation 0.
    shared.more_pages = {"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Tabs /S /Annots [12 0 R 10 0 R] >>"};
    AnnotatedPdf direct = document(annotation());
    // Index 4 is the direct dictionary. The number, string, null and stream entries before it
    // still take index slots, so its finding reads "annotation 4" and has no object number.
    direct.annots = "[1 (x) null 11 0 R " + annotation({{"CA", "0.5"}}) + " 10 0 R 10 0 R]";
    AnnotatedPdf itself = document(annotation());
    // /Annots is object 30, an array containing a reference to itself. The walk is expected to end
    // normally without findings.
    itself.annots = "30 0 R";
    itself.object(30, "[30 0 R 10 0 R]");
    // The TrapNet on page 2 lies inside page 1's crop box; only page 2's counts.
    AnnotatedPdf second_cropped = document(annotation());
    second_cropped.object(12, annotation({{"Subtype", "/TrapNet"}}));
    const std::string second_page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Tabs /S /Annots [12 0 R]";
    second_cropped.more_pages = {second_page + " /CropBox [0 0 15 15] >>"};
    // Here the crop box is on page 1 instead, and page 2 keeps its full page box. The same TrapNet
    // is then reported on page 2 as object 12.
    AnnotatedPdf first_cropped = second_cropped;
    first_cropped.page_entries += " /CropBox [0 0 15 15]";
    first_cropped.more_pages = {second_page + " >>"};
    expect_findings({
        {"/Tabs /R", untabbed, {"tabs: page 1 has annotations but no /Tabs /S entry [3]"}},
        {"empty /Annots needs no /Tabs", empty_annots, {}},
        {"shared annotation visited once", shared, {"opacity: " + label + "has /CA other than 1 [10]"}},
        {"direct annotation, entries that are skipped still count",
         direct, {"opacity: annotation 4 on page 1 has /CA other than 1"}},
        {"/Annots that holds itself", itself, {}},
        {"each page its own crop box", second_cropped, {}},
        {"each page its own crop box, the other way", first_cropped,
         {"trapnet: annotation 0 on page 2 is a visible, in-crop-box TrapNet annotation [12]"}},
    });
}

// 100,000 direct annotations each map StructParent i to element 20. Their zero-area /Rect needs no
// /AP, and the inspection must finish with no findings.
TEST(AnnotationInspection, ManyAnnotationsOnOnePage) {
    constexpr int count = 100'000;
    std::string annots = "[";
    std::string nums = "[";
    for (int i = 0; i < count; ++i) {
        annots += "<</Subtype/Text/F 4/Rect[0 0 0 0]/StructParent " + std::to_string(i) + ">>";
        nums += std::to_string(i) + " 20 0 R ";
    }
    AnnotatedPdf pdf = document(annotation());
    pdf.annots = annots + "]";
    pdf.object(21, "<< /ParentTree << /Nums " + nums + "] >> /RoleMap << /Note /Annot >> >>");
    const auto summary = run(pdf);
    ASSERT_TRUE(summary) << summary.error().display();
    EXPECT_TRUE(findings(summary.value()).empty());
}

// Object 23 lists itself in /Kids. The lookup for key 0 succeeds because 23's /Nums is read before
// its kids.
TEST(AnnotationInspection, ParentTreeFailuresEndTheWalkUnlessTheKeyCameFirst) {
    const Objects looping = {{21, "<< /ParentTree 22 0 R >>"}, {22, "<< /Kids [23 0 R] >>"},
                             {23, "<< /Nums [0 20 0 R] /Kids [23 0 R] >>"}};
    const auto found_first = run(document(annotation(), looping));
    ASSERT_TRUE(found_first) << found_first.error().display();
    EXPECT_TRUE(findings(found_first.value()).empty());

    // Key 7 is never found, so the walk keeps descending into 23 until the reference depth limit
    // of 256 ends the whole inspection.
    const auto after_loop = run(document(annotation({{"StructParent", "7"}}), looping));
    ASSERT_FALSE(after_loop);
    EXPECT_EQ(after_loop.error().display(), PdfError{PdfError::ReferenceDepth{256}}.display());

    // With a limit of two objects, finding key 0 in node 22 succeeds. Key 1 lies in node 23, so
    // the walk reads a third object and fails with TooManyObjects{3, 2}.
    SafetyLimits few_objects;
    few_objects.max_object_count = 2;
    const Objects three_nodes = {{21, "<< /ParentTree << /Kids [22 0 R 23 0 R] >> >>"},
                                 {22, "<< /Nums [0 20 0 R] >>"}, {23, "<< /Nums [1 20 0 R] >>"}};
    EXPECT_TRUE(run(document(annotation(), three_nodes), true, few_objects));
    const auto counted = run(document(annotation({{"StructParent", "1"}}), three_nodes), true, few_objects);
    ASSERT_FALSE(counted);
    EXPECT_EQ(counted.error().display(), (PdfError{PdfError::TooManyObjects{3, 2}}.display()));
}

}  // namespace
}  // namespace zezav_ivoridovid
