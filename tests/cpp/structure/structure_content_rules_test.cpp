/*
 * Checks the PDF/UA-1 structure element and language rules, and one Unicode name rule, on small
 * object sets run through inspect_objects. document places a marked catalog at 1 and a structure
 * tree root at 2 around numbered elements built by element. reported runs the two PDF/UA-1 rule
 * functions on the resulting summary and reduces each failure to rule id, message and object
 * number, and check compares that with each case. Table builders put rows and sections at fixed
 * object numbers so expected findings can name them.
 */
#include "zezav_ivoridovid/structure/structure_content_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/structure/structure_test_pdf.hpp"
#include "tests/cpp/support/failure_printer.hpp"
#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/unicode_names/unicode_name_rules.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::inspect_objects;
using testing::Objects;

// Element `number` of type `type` with kids `kids` (written as in a /K) and more entries.
std::pair<const std::uint32_t, std::string> element(std::uint32_t number, const std::string& type,
                                                    const std::string& kids = "[]", const std::string& more = "") {
    // Every element names the root 2 0 R as its parent wherever it sits, and more is appended
    // after /K. For example, element(3, "LI") gives << /S /LI /P 2 0 R /K [] >>.
    return {number, "<< /S /" + type + " /P 2 0 R /K " + kids + " " + more + " >>"};
}

// A tagged document whose root kids are `root_kids`, with these elements.
Objects document(const std::string& root_kids, Objects elements, const std::string& root_entries = "",
                 const std::string& catalog_entries = "") {
    // Objects 1 and 2 are overwritten here, so elements must use other numbers.
    elements[1] = "<< /Type /Catalog /MarkInfo << /Marked true >> /StructTreeRoot 2 0 R " + catalog_entries + " >>";
    elements[2] = "<< /Type /StructTreeRoot /K " + root_kids + " " + root_entries + " >>";
    return elements;
}

struct Reported {
    std::string rule;
    std::string message;
    std::optional<std::uint32_t> object;
    // Defaulted equality and the PrintTo below let gtest compare lists of findings and print the
    // ones that differ.
    friend bool operator==(const Reported&, const Reported&) = default;
};

void PrintTo(const Reported& r, std::ostream* out) {
    *out << r.rule << ": " << r.message << (r.object ? " (" + std::to_string(*r.object) + ")" : "");
}

// What the PDF/UA-1 structure element and language rules report for the document.
std::vector<Reported> reported(const Objects& objects) {
    auto summary = inspect_objects(objects);
    // A failed inspection is recorded as a test failure and yields no findings.
    EXPECT_TRUE(summary) << summary.error().display();
    if (!summary) return {};
    RuleRun run{.profile = ValidationProfile::PdfUa1};
    run.inspections.document_features.structure_tree = std::move(summary).value();
    std::vector<Reported> found;
    // The element rules run before the language rules, so element findings come first in each
    // list.
    for (const auto& f : run.run({validate_pdfua_structure_elements, validate_pdfua_structure_language})) {
        found.push_back({f.rule_id, f.message,
                         f.object_id ? std::optional(f.object_id->object_number) : std::nullopt});
    }
    return found;
}

struct Case {
    const char* label;
    Objects objects;
    std::vector<Reported> expected;
};

void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(reported(c.objects), c.expected) << c.label;
}

const std::string l_caption = "an L structure element contains a Caption child after its first child";
const std::string l_kids = "an L structure element contains a child other than L, LI, or Caption";
const std::string li_kids = "an LI structure element contains a child other than Lbl or LBody";

TEST(StructureContentRules, Lists) {
    // An L's Caption must be its first kid, and a leading MCID does not count as that first kid. A
    // kid whose type does not resolve, like Mine, counts as disallowed in an L. The L and LI kid
    // findings name the parent (3 and 4), while the parent findings name the LI or LBody itself.
    check({
        {"caption, items",
         document("[3 0 R]", {element(3, "L", "[4 0 R 5 0 R 6 0 R]"), element(4, "Caption"),
                              element(5, "LI", "[7 0 R]"), element(6, "LI"), element(7, "LBody")}),
         {}},
        {"caption after an item",
         document("[3 0 R]", {element(3, "L", "[5 0 R 4 0 R]"), element(4, "Caption"), element(5, "LI")}),
         {{"PDFUA1-L-CAPTION-001", l_caption, 3}}},
        {"an MCID is not a first kid",
         document("[3 0 R]", {element(3, "L", "[0 4 0 R 5 0 R]"), element(4, "Caption"), element(5, "LI")}),
         {}},
        {"paragraph in a list",
         document("[3 0 R]", {element(3, "L", "[4 0 R]"), element(4, "P")}),
         {{"PDFUA1-L-KIDS-001", l_kids, 3}}},
        {"unresolved kid in a list",
         document("[3 0 R]", {element(3, "L", "[4 0 R]"), element(4, "Mine")}),
         {{"PDFUA1-L-KIDS-001", l_kids, 3}}},
        {"item outside a list",
         document("[3 0 R]", {element(3, "LI")}),
         {{"PDFUA1-LI-PARENT-001", "an LI structure element is not contained in an L structure element", 3}}},
        {"paragraph in an item",
         document("[3 0 R]", {element(3, "L", "[4 0 R]"), element(4, "LI", "[5 0 R]"), element(5, "P")}),
         {{"PDFUA1-LI-KIDS-001", li_kids, 4}}},
        {"body outside an item",
         document("[3 0 R]", {element(3, "P", "[4 0 R]"), element(4, "LBody")}),
         {{"PDFUA1-LBODY-PARENT-001", "an LBody structure element is not contained in an LI structure element", 4}}},
    });
}

TEST(StructureContentRules, TablesOfContents) {
    const std::string toci_parent = "a TOCI structure element is not contained in a TOC structure element";
    // The TOCI parent rule goes by the written /S. TOCI written directly is judged whatever the
    // role map holds, and MyItem mapped to TOCI is not judged. The TOC kid finding names the
    // offending kid, 4. An unresolved kid of a TOC is not reported, unlike in an L.
    check({
        {"TOCI at the root", document("[3 0 R]", {element(3, "TOCI")}), {{"PDFUA1-TOCI-PARENT-001", toci_parent, 3}}},
        {"TOCI written as such but mapped from elsewhere is still judged",
         document("[3 0 R]", {element(3, "TOCI")}, "/RoleMap << /Mine /TOCI >>"),
         {{"PDFUA1-TOCI-PARENT-001", toci_parent, 3}}},
        {"a name mapped to TOCI is not", document("[3 0 R]", {element(3, "MyItem")}, "/RoleMap << /MyItem /TOCI >>"), {}},
        {"caption after the first kid",
         document("[3 0 R]", {element(3, "TOC", "[4 0 R 5 0 R]"), element(4, "TOCI"), element(5, "Caption")}),
         {{"PDFUA1-TOC-CAPTION-001", "a TOC structure element contains a Caption child after its first child", 3}}},
        {"paragraph in a TOC names the paragraph",
         document("[3 0 R]", {element(3, "TOC", "[4 0 R]"), element(4, "P")}),
         {{"PDFUA1-TOC-KIDS-001", "a TOC structure element contains a child other than TOC, TOCI, or Caption", 4}}},
        {"unresolved kid of a TOC is not reported", document("[3 0 R]", {element(3, "TOC", "[4 0 R]"), element(4, "X")}),
         {}},
    });
}

std::string skips(int level) {
    return "heading level H" + std::to_string(level) + " skips an intervening heading level";
}

// Headings are numbered from 3 in the order given and are all direct kids of the root, so the
// heading at index i is object 3 + i. In {H1, H2, H4}, the H4 is object 5.
Objects headings(const std::vector<std::string>& types) {
    Objects elements;
    std::string kids = "[";
    std::uint32_t number = 3;
    for (const auto& type : types) {
        elements.insert(element(number, type));
        kids += std::to_string(number++) + " 0 R ";
    }
    return document(kids + "]", elements);
}

TEST(StructureContentRules, Headings) {
    const std::string nesting = "PDFUA1-HEADING-NESTING-001";
    const std::string structure = "PDFUA1-HEADING-STRUCTURE-001";
    const std::string h_beside = "an H structure element is present together with H1-H6 structure elements";
    // A first numbered heading of H2 is reported as skipping a level. Only the skipping heading is
    // named: H1 H3 H2 reports H3, object 4, alone. H does not count as a level, so after H an H2
    // still skips. H is reported when it sits beside any numbered heading, after the nesting
    // finding. More than one H kid is reported on the parent, here the Sect.
    check({
        {"H1 H2 H3", headings({"H1", "H2", "H3"}), {}},
        {"H1 H2 H4", headings({"H1", "H2", "H4"}), {{nesting, skips(4), 5}}},
        {"H1 H3 H2 reports H3 only", headings({"H1", "H3", "H2"}), {{nesting, skips(3), 4}}},
        {"first numbered heading H2", headings({"H2"}), {{nesting, skips(2), 3}}},
        // A level may exceed the last one by one at most: after the second H1 an H3 skips H2.
        {"H3 after H1 H2 H3 H1", headings({"H1", "H2", "H3", "H1", "H3"}), {{nesting, skips(3), 7}}},
        {"H without numbered headings", headings({"H", "H"}), {}},
        {"H beside H1", headings({"H1", "H"}), {{structure, h_beside, 4}}},
        {"H beside H2", headings({"H", "H2"}), {{nesting, skips(2), 4}, {structure, h_beside, 3}}},
        {"two H kids",
         document("[3 0 R]", {element(3, "Sect", "[4 0 R 5 0 R]"), element(4, "H"), element(5, "H")}),
         {{"PDFUA1-HEADING-CHILD-COUNT-001", "a structure element contains more than one H child", 3}}},
    });
}

TEST(StructureContentRules, FiguresFormulasAndForms) {
    const std::string figure = "a Figure structure element has neither a non-empty /Alt nor an /ActualText string";
    const std::string form =
        "a Form structure element without a /Role attribute does not have exactly one OBJR child identifying a Widget "
        "annotation";
    const std::string lang = "/Lang (en)";
    // A Figure needs a non-empty /Alt or an /ActualText: an empty /Alt fails, but an empty
    // /ActualText passes. A Formula with neither is reported. The figures carry /Lang so the /Alt
    // language rule adds nothing. A Form without a /Role needs exactly one OBJR to a Widget, so
    // two OBJRs to the same widget, or one to a Link, fail. A /Role in /A, or in a class from /C,
    // exempts the Form, even when another class in /C, here Other, is not in the class map.
    check({
        {"figure with alt", document("[3 0 R]", {element(3, "Figure", "[]", "/Alt (A cat) " + lang)}), {}},
        {"figure with empty alt", document("[3 0 R]", {element(3, "Figure", "[]", "/Alt () " + lang)}),
         {{"PDFUA1-FIGURE-ALTERNATIVE-TEXT-001", figure, 3}}},
        {"figure with empty actual text", document("[3 0 R]", {element(3, "Figure", "[]", "/ActualText () " + lang)}),
         {}},
        {"formula without alt", document("[3 0 R]", {element(3, "Formula")}),
         {{"PDFUA1-FORMULA-ALTERNATIVE-TEXT-001",
           "a Formula structure element has neither a non-empty /Alt nor an /ActualText string", 3}}},
        {"form with a widget",
         document("[3 0 R]", {element(3, "Form", "<< /Type /OBJR /Obj 4 0 R >>"), {4, "<< /Subtype /Widget >>"}}), {}},
        {"form with two widgets",
         document("[3 0 R]", {element(3, "Form", "[<< /Type /OBJR /Obj 4 0 R >> << /Type /OBJR /Obj 4 0 R >>]"),
                              {4, "<< /Subtype /Widget >>"}}),
         {{"PDFUA1-FORM-CHILDREN-001", form, 3}}},
        {"form with a link", document("[3 0 R]", {element(3, "Form", "[<< /Type /OBJR /Obj 4 0 R >>]"),
                                                  {4, "<< /Subtype /Link >>"}}),
         {{"PDFUA1-FORM-CHILDREN-001", form, 3}}},
        {"form with a role", document("[3 0 R]", {element(3, "Form", "[]", "/A << /O /PrintField /Role /rb >>")}), {}},
        {"form with a role through its class",
         document("[3 0 R]", {element(3, "Form", "[]", "/C [/Other /Field]")},
                  "/ClassMap << /Field [<< /O /PrintField /Role /cb >>] >>"),
         {}},
    });
}

TEST(StructureContentRules, Notes) {
    const std::string note_id = "a Note structure element does not contain a non-empty /ID string";
    const std::string shared = "a Note structure element has an ID shared with another Note";
    // Reads note_id_unique straight from the summary to see each Note's object number, which the
    // rule drops when it reduces the entries to one finding.
    const auto shared_ids = [&](const Objects& objects) {
        std::vector<std::optional<std::uint32_t>> ids;
        const auto summary = inspect_objects(objects);
        for (const auto& f : summary.value().element_findings.note_id_unique) {
            EXPECT_EQ(f.message, shared);
            ids.push_back(f.object_id ? std::optional(f.object_id->object_number) : std::nullopt);
        }
        return ids;
    };
    const auto note = [](std::uint32_t number, const std::string& id) { return element(number, "Note", "[]", id); };
    // A Note needs a non-empty /ID, and Notes sharing an /ID give a single finding with no object.
    check({
        {"note without id", document("[3 0 R]", {note(3, "")}), {{"PDFUA1-NOTE-ID-001", note_id, 3}}},
        {"note with empty id", document("[3 0 R]", {note(3, "/ID ()")}), {{"PDFUA1-NOTE-ID-001", note_id, 3}}},
        {"two notes sharing an id", document("[3 0 R 4 0 R]", {note(3, "/ID (n1)"), note(4, "/ID (n1)")}),
         {{"PDFUA1-NOTE-ID-UNIQUE-001", shared, std::nullopt}}},
    });
    using Ids = std::vector<std::optional<std::uint32_t>>;
    // Three Notes with one /ID are each listed, as 3, 4 and 5.
    EXPECT_EQ(shared_ids(document("[3 0 R 4 0 R 5 0 R]", {note(3, "/ID (n)"), note(4, "/ID (n)"), note(5, "/ID (n)")})),
              (Ids{3, 4, 5}));
    // One Note reached through two parents is one Note.
    EXPECT_EQ(shared_ids(document("[3 0 R 4 0 R]", {element(3, "Div", "5 0 R"), element(4, "Div", "[5 0 R]"),
                                                    note(5, "/ID (n)")})),
              Ids{});
    // Element 3 appears twice among the root kids and holds one inline Note, which likewise counts
    // once.
    EXPECT_EQ(shared_ids(document("[3 0 R 3 0 R]", {element(3, "Div", "<< /S /Note /P 3 0 R /ID (n) >>")})), Ids{});
}

TEST(StructureContentRules, LanguageOfAlternateTexts) {
    const std::string alt = "a structure element /Alt string has no local, inherited, or catalog /Lang";
    // /Alt needs a /Lang on the element, on an ancestor or in the catalog; here even the number 5
    // as the catalog /Lang is enough. One element with both /ActualText and /E gets a finding for
    // each, /ActualText first.
    check({
        {"alt without a language", document("[3 0 R]", {element(3, "Figure", "[]", "/Alt (x)")}),
         {{"PDFUA1-ALT-TEXT-LANGUAGE-001", alt, 3}}},
        {"own language", document("[3 0 R]", {element(3, "Figure", "[]", "/Alt (x) /Lang (de)")}), {}},
        {"inherited language",
         document("[3 0 R]", {element(3, "Div", "[4 0 R]", "/Lang (de)"), element(4, "Figure", "[]", "/Alt (x)")}), {}},
        {"catalog language", document("[3 0 R]", {element(3, "Figure", "[]", "/Alt (x)")}, "", "/Lang 5"), {}},
        {"actual text and expansion",
         document("[3 0 R]", {element(3, "Span", "[]", "/ActualText (x) /E (y)")}),
         {{"PDFUA1-ACTUAL-TEXT-LANGUAGE-001",
           "a structure element /ActualText string has no local, inherited, or catalog /Lang", 3},
          {"PDFUA1-E-TEXT-LANGUAGE-001", "a structure element /E string has no local, inherited, or catalog /Lang", 3}}},
    });
}

TEST(StructureContentRules, OutlineEntriesNeedTheCatalogLanguage) {
    RuleRun run{.profile = ValidationProfile::PdfUa1};
    // The outline findings are supplied directly. Two entries with different messages and objects
    // fold into one failure carrying the first message.
    run.inspections.actions.outline_entries = {{"outline item has a title whose language cannot be determined: the catalog has no /Lang", PdfObjectId{8, 0}},
                                               {"outline item sibling has a title whose language cannot be determined: the catalog has no /Lang", PdfObjectId{9, 0}}};
    const auto failures = run(validate_pdfua_structure_language);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule_id, "PDFUA1-OUTLINE-LANGUAGE-001");
    EXPECT_EQ(failures[0].message, "outline item has a title whose language cannot be determined: the catalog has no /Lang");
    EXPECT_FALSE(failures[0].object_id);  // the entries disagree on the object
    // A catalog /Lang silences the outline rule even though the outline entries are still present.
    run.inspections.document_features.structure_tree.catalog_has_lang = true;
    EXPECT_TRUE(run(validate_pdfua_structure_language).empty());
}

// Messages shared by several table cases below.
const std::string table_kids = "a Table structure element contains a child other than TR, THead, TBody, TFoot, or Caption";
const std::string row_widths = "a Table structure element has rows spanning different numbers of columns";
const std::string no_headers = "a TD has no /Headers attribute and its headers cannot be determined algorithmically";

// A Table (object 3) with rows of cells written as "TH", "TD", "TD:<attributes>" or "TH:<entries>";
// rows are objects 10, 11, ..., cells direct.
Objects table(const std::vector<std::vector<std::string>>& rows, const std::string& extra_kids = "",
              const std::string& kids_after = "") {
    Objects elements;
    std::string table_kids = "[" + extra_kids + " ";
    std::uint32_t number = 10;
    for (const auto& row : rows) {
        std::string cells = "[";
        for (const auto& text : row) {
            const auto colon = text.find(':');
            const std::string type = text.substr(0, colon);
            const std::string more = colon == std::string::npos ? "" : text.substr(colon + 1);
            // Each cell is an inline dictionary whose /P is its row's object number, with the text
            // after the first colon copied in as raw entries. For example, TD:/K 0 in the second
            // row gives << /S /TD /P 11 0 R /K 0 >>.
            cells += "<< /S /" + type + " /P " + std::to_string(number) + " 0 R " + more + " >> ";
        }
        elements.insert(element(number, "TR", cells + "]"));
        table_kids += std::to_string(number++) + " 0 R ";
    }
    // extra_kids come before the rows and kids_after come after them, so a caption given as
    // kids_after is the Table's last kid.
    elements.insert(element(3, "Table", table_kids + kids_after + "]"));
    return document("[3 0 R]", elements);
}

// A TH with a Table-owned /Scope /Both attribute, used as the header row of most table cases.
const std::string both = "TH:/A << /O /Table /Scope /Both >>";

TEST(StructureContentRules, TableChildren) {
    const std::string caption = "<< /S /Caption /P 3 0 R >>";
    // Replaces one object's body in a copy of the objects.
    const auto with = [](Objects objects, std::uint32_t number, std::string body) {
        objects[number] = std::move(body);
        return objects;
    };
    // A Caption as the last kid passes, two Captions are counted, and a THead needs a TBody. A TR
    // outside a Table or section, and a TD outside a TR, are reported on themselves. A P in a row
    // is reported on the row, object 10.
    check({
        {"rows then caption", table({{both}, {"TD"}}, "", caption), {}},
        {"paragraph in a table", table({{both}, {"TD"}}, "<< /S /P /P 3 0 R >>"),
         {{"PDFUA1-TABLE-KIDS-001", table_kids, 3}}},
        {"two captions", table({{both}, {"TD"}}, caption, caption),
         {{"PDFUA1-TABLE-CAPTION-COUNT-001", "a Table structure element contains more than one Caption child", 3}}},
        {"head without body", table({{both}, {"TD"}}, "<< /S /THead /P 3 0 R >>"),
         {{"PDFUA1-TABLE-THEAD-TBODY-001", "a Table structure element contains a THead child but no TBody child", 3}}},
        {"row outside a table",
         with(document("[4 0 R]", {}), 4, "<< /S /TR /P 2 0 R /K [<< /S /TD >>] >>"),
         {{"PDFUA1-TR-PARENT-001",
           "a TR structure element is not contained in a Table, THead, TBody, or TFoot structure element", 4}}},
        {"cell outside a row", document("[4 0 R]", {element(4, "TD")}),
         {{"PDFUA1-TD-PARENT-001", "a TD structure element is not contained in a TR structure element", 4}}},
        {"paragraph in a row", table({{"TH", "P"}}),
         {{"PDFUA1-TR-KIDS-001", "a TR structure element contains a child other than TH or TD", 10}}},
    });
    // A caption between two rows.
    auto between = table({{both}, {"TD"}});
    // Rebuilds the Table's /K with the Caption between rows 10 and 11.
    between[3] = "<< /S /Table /P 2 0 R /K [10 0 R " + caption + " 11 0 R] >>";
    check({{"caption between rows", between,
            {{"PDFUA1-TABLE-CAPTION-POSITION-001",
              "a Table structure element contains a Caption child that is neither first nor last", 3}}}});
}

// A Table (object 3) of sections (objects 20, 21, ...) written as "THead", "TBody" or "TFoot", each
// with one row of one header cell; a section written "TBody+P" holds a paragraph too.
Objects sectioned(const std::vector<std::string>& sections) {
    Objects elements;
    std::string table_kids = "[";
    // Section i is object 20 + i and holds row 30 + i, each row one TH scoped Both. TBody+P adds
    // an inline << /S /P >> before the row, so sectioned({"TBody+P"}) gives section 20 with kids
    // [<< /S /P >> 30 0 R].
    for (std::uint32_t i = 0; i < sections.size(); ++i) {
        const auto plus = sections[i].find('+');
        const std::string extra = plus == std::string::npos ? "" : "<< /S /" + sections[i].substr(plus + 1) + " >> ";
        elements.insert(element(20 + i, sections[i].substr(0, plus), "[" + extra + std::to_string(30 + i) + " 0 R]"));
        elements.insert(element(30 + i, "TR", "[<< /S /TH /A << /O /Table /Scope /Both >> >>]"));
        table_kids += std::to_string(20 + i) + " 0 R ";
    }
    elements.insert(element(3, "Table", table_kids + "]"));
    return document("[3 0 R]", elements);
}

TEST(StructureContentRules, TableSections) {
    const std::string outside = " structure element is not contained in a Table structure element";
    const std::string other_kid = " structure element contains a child other than TR";
    // Each section must sit in a Table and hold only TR kids, and the kid finding names the
    // section. A second THead or TFoot is reported on the Table, as is a TFoot with no TBody. The
    // cases add a TBody where needed so that only the finding under test appears.
    check({
        {"head, body and foot", sectioned({"THead", "TBody", "TFoot"}), {}},
        {"head outside a table", document("[4 0 R]", {element(4, "THead")}), {{"PDFUA1-THEAD-PARENT-001", "a THead" + outside, 4}}},
        {"body outside a table", document("[4 0 R]", {element(4, "TBody")}), {{"PDFUA1-TBODY-PARENT-001", "a TBody" + outside, 4}}},
        {"foot outside a table", document("[4 0 R]", {element(4, "TFoot")}), {{"PDFUA1-TFOOT-PARENT-001", "a TFoot" + outside, 4}}},
        {"header cell outside a row", document("[4 0 R]", {element(4, "TH")}),
         {{"PDFUA1-TH-PARENT-001", "a TH structure element is not contained in a TR structure element", 4}}},
        {"paragraph in a head", sectioned({"THead+P", "TBody"}), {{"PDFUA1-THEAD-KIDS-001", "a THead" + other_kid, 20}}},
        {"paragraph in a body", sectioned({"TBody+P"}), {{"PDFUA1-TBODY-KIDS-001", "a TBody" + other_kid, 20}}},
        {"paragraph in a foot", sectioned({"TBody", "TFoot+P"}), {{"PDFUA1-TFOOT-KIDS-001", "a TFoot" + other_kid, 21}}},
        {"two heads", sectioned({"THead", "THead", "TBody"}),
         {{"PDFUA1-TABLE-THEAD-COUNT-001", "a Table structure element contains more than one THead child", 3}}},
        {"two feet", sectioned({"TBody", "TFoot", "TFoot"}),
         {{"PDFUA1-TABLE-TFOOT-COUNT-001", "a Table structure element contains more than one TFoot child", 3}}},
        {"foot without body", sectioned({"TFoot"}),
         {{"PDFUA1-TABLE-TFOOT-TBODY-001", "a Table structure element contains a TFoot child but no TBody child", 3}}},
    });
}

TEST(StructureContentRules, TableGrid) {
    const std::string col2 = "TD:/A << /O /Table /ColSpan 2 >>";
    // Three cells over two give both span findings on the Table, and a ColSpan of 2 evens the
    // rows. RowSpan 0 and -1 count as 1, /A may be an array, and spans owned by Layout are
    // ignored. A ColSpan of 2147483647 gives only the row width finding. In the last case, the
    // second row's TD spanning two columns runs into the slot the second TH holds through its
    // RowSpan. Header and intersection findings carry no object.
    check({
        {"three cells then two", table({{both, both, both}, {"TD", "TD"}}),
         {{"PDFUA1-TABLE-COLUMN-ROWSPAN-001", "a Table structure element has columns spanning different numbers of rows", 3},
          {"PDFUA1-TABLE-ROW-COLUMNSPAN-001", row_widths, 3}}},
        {"a column span evens them", table({{both, both, both}, {col2, "TD"}}), {}},
        {"row span 0 and -1 count as 1",
         table({{both, both}, {"TD:/A [<< /O /Table /RowSpan 0 >>]", "TD:/A << /O /Table /RowSpan -1 >>"}}), {}},
        {"spans of another owner are not spans", table({{both}, {"TD:/A << /O /Layout /ColSpan 2 >>"}}), {}},
        {"a huge column span is a span finding", table({{both}, {"TD:/A << /O /Table /ColSpan 2147483647 >>"}}),
         {{"PDFUA1-TABLE-ROW-COLUMNSPAN-001", row_widths, 3}}},
        {"TD below TH without scope", table({{"TH"}, {"TD:/K 0"}}), {{"PDFUA1-TABLE-HEADERS-SCOPE-001", no_headers, std::nullopt}}},
        {"headers naming an unknown id",
         table({{"TH:/ID (h1)"}, {"TD:/K 0 /A << /O /Table /Headers [(h2)] >>"}}),
         {{"PDFUA1-TABLE-HEADERS-UNDEFINED-001",
           "a TD references undefined header(s) h2 and its headers cannot be determined algorithmically",
           std::nullopt}}},
        {"headers naming a known id", table({{"TH:/ID (h1)"}, {"TD:/A << /O /Table /Headers [(h1)] >>"}}), {}},
        {"cells sharing a slot",
         table({{both, "TH:/A << /O /Table /Scope /Both /RowSpan 2 >>"}, {"TD:/A << /O /Table /ColSpan 2 >>"}}),
         {{"PDFUA1-TABLE-COLUMN-ROWSPAN-001", "a Table structure element has columns spanning different numbers of rows", 3},
          {"PDFUA1-TABLE-ROW-COLUMNSPAN-001", row_widths, 3},
          {"PDFUA1-TABLE-CELL-INTERSECTION-001", "a table cell has an intersection with another table cell",
           std::nullopt}}},
    });
}

TEST(StructureContentRules, LargeTableIsInspectedInBoundedTime) {
    // 100,000 direct cells in 500 rows of 200, headed by one row of TH with scope Column.
    Objects elements;
    // Object 10 holds the header row and objects 11 through 509 hold the other rows, all listed in
    // the Table's /K. This even grid, whose columns each have a Column-scoped header, is expected
    // to yield no findings.
    std::string header = "[";
    for (int column = 0; column < 200; ++column) header += "<< /S /TH /A << /O /Table /Scope /Column >> >> ";
    elements.insert(element(10, "TR", header + "]"));
    std::string row = "[";
    for (int column = 0; column < 200; ++column) row += "<< /S /TD /K 0 >> ";
    std::string kids = "[10 0 R ";
    for (std::uint32_t number = 11; number < 510; ++number) {
        elements.insert(element(number, "TR", row + "]"));
        kids += std::to_string(number) + " 0 R ";
    }
    elements.insert(element(3, "Table", kids + "]"));
    EXPECT_EQ(reported(document("[3 0 R]", elements)), std::vector<Reported>{});
}

}  // namespace
}  // namespace zezav_ivoridovid

namespace zezav_ivoridovid {
namespace {

TEST(StructureContentRules, SharedRowsEndTheRunAtTheObjectLimit) {
    // 2,000 references to one row of 600 references to one cell: 1,200,000 cells to read.
    std::string row_kids = "[", table_kids = "[";
    for (int i = 0; i < 600; ++i) row_kids += "5 0 R ";
    for (int i = 0; i < 2000; ++i) table_kids += "4 0 R ";
    // Row 4 and cell 5 are read again for every reference to them, and each read counts toward the
    // default object limit. The inspection therefore fails past that limit instead of returning a
    // summary.
    const auto summary = inspect_objects(
        document("[3 0 R]", {element(3, "Table", table_kids + "]"), element(4, "TR", row_kids + "]"), element(5, "TD")}));
    ASSERT_FALSE(summary);
    EXPECT_EQ(summary.error().display(), "PDF contains 1000001 objects, exceeding the 1000000-object limit");
}

}  // namespace
}  // namespace zezav_ivoridovid

namespace zezav_ivoridovid {
namespace {

TEST(StructureContentRules, StructureTypesThatAreNotUtf8JoinTheNameRule) {
    // Element 3's /S is not valid UTF-8 and the role map maps that name to P. Element 4's P is
    // valid, so only object 3 is reported. The same summary gives no failure under PDF/A-1b.
    auto summary = inspect_objects(document("[3 0 R 4 0 R]", {element(3, "Caf#E9"), element(4, "P")}, "/RoleMap << /Caf#E9 /P >>"));
    ASSERT_TRUE(summary);
    RuleRun run{.profile = ValidationProfile::PdfA2b};
    run.inspections.document_features.structure_tree = std::move(summary).value();
    const auto failures = run(validate_unicode_names);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule_id, "PDFA1B-UNICODE-NAME-001");  // rewritten by the report
    EXPECT_EQ(failures[0].message, "a structure element /S name is not valid UTF-8");
    EXPECT_EQ(failures[0].object_id, (PdfObjectId{3, 0}));
    run.profile = ValidationProfile::PdfA1b;
    EXPECT_TRUE(run(validate_unicode_names).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
