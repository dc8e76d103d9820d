/*
 * Tests the action inspection. Each case builds a small PDF object map around one page, runs
 * actions::inspect through testing::inspect_pages, and compares the texts of one ActionSummary
 * list with the expected ones. The cases cover allowed action types per PDF/A part, named actions,
 * where /A and /AA may occur, form field and document JavaScript actions, file specifications,
 * media clips, outline walking, loop termination and the reference-depth limit. Going by the
 * expectations, one_page's first argument is added to the catalog (object 1) and its second to the
 * page (object 3). A finding tied to an indirect object ends in " @N".
 */
#include "zezav_ivoridovid/actions/action_inspection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/one_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::Objects;
using testing::one_page;
using testing::texts;
using testing::with;

// With no limits given, inspection runs under a default SafetyLimits.
Result<ActionSummary, PdfError> inspect_objects(const Objects& objects, const SafetyLimits& limits = {}) {
    return testing::inspect_pages<ActionSummary>(objects, limits, actions::inspect);
}

using ListCase = testing::ListCase<ActionSummary>;

// Each ListCase pairs a label and an object map with a pointer to one ActionSummary list and that
// list's expected texts.
void expect_lists(const std::vector<ListCase>& cases) {
    testing::expect_lists(cases, [](const Objects& objects) { return inspect_objects(objects); });
}

// Page 1 with one annotation (object 4) whose /A is `action`.
Objects link_with_action(const std::string& action) {
    // Object 4 is the page's only annotation, so its findings read "annotation 0 on page 1"; an
    // action given as "5 0 R" needs object 5 added by the caller.
    return with(one_page("", "/Annots [4 0 R]"), {{4, "<< /Type /Annot /Subtype /Link /A " + action + " >>"}});
}

// The cases below reject this action in both the PDF/A-1 and the PDF/A-2/3 list.
const std::string launch = "<< /S /Launch /F (run.exe) >>";

TEST(ActionInspection, ActionTypes) {
    // Each case reads one of two lists, so an action type can be allowed by one PDF/A part and
    // rejected by the other.
    const auto pdfa1 = &ActionSummary::pdfa1_action_types;
    const auto pdfa2 = &ActionSummary::pdfa2_action_types;
    // A direct action dictionary gives this text bare; an indirect one appends its object number,
    // for example " @5".
    const std::string link_a = "annotation 0 on page 1 /A has a missing or forbidden /S";
    // GoToE is rejected only under PDF/A-1. A destination array as /OpenAction is not treated as
    // an action. In the catalog /AA only /WC is reported and /Other is ignored. /Next arrays are
    // indexed from 0. A /Next to the undefined object 5 yields nothing. An action shared by two
    // pages is reported once, under page 1. A stream is not inspected as an annotation's action.
    expect_lists({
        {"Launch in a link", link_with_action(launch), pdfa1, {link_a}},
        {"Launch in a link, PDF/A-2/3", link_with_action(launch), pdfa2, {link_a}},
        {"indirect action names itself", with(link_with_action("5 0 R"), {{5, launch}}), pdfa1, {link_a + " @5"}},
        {"GoToE is PDF/A-2/3", link_with_action("<< /S /GoToE >>"), pdfa2, {}},
        {"GoToE is not PDF/A-1", link_with_action("<< /S /GoToE >>"), pdfa1, {link_a}},
        {"URI passes", link_with_action("<< /S /URI /URI (http://example.org) >>"), pdfa1, {}},
        {"missing /S", link_with_action("<< /URI (x) >>"), pdfa1, {link_a}},
        {"/S not a name", link_with_action("<< /S (URI) >>"), pdfa1, {link_a}},
        {"Rendition is forbidden too", link_with_action("<< /S /Rendition >>"), pdfa2, {link_a}},
        {"destination array as open action", one_page("/OpenAction [3 0 R /Fit]"), pdfa1, {}},
        {"open action", one_page("/OpenAction << /S /JavaScript /JS (x) >>"), pdfa1,
         {"catalog /OpenAction has a missing or forbidden /S"}},
        {"catalog trigger", one_page("/AA << /WC << /S /JavaScript >> /Other << /S /Launch >> >>"), pdfa1,
         {"catalog /AA /WC has a missing or forbidden /S"}},
        {"page trigger", one_page("", "/AA << /C << /S /Launch >> >>"), pdfa1,
         {"page 1 /AA /C has a missing or forbidden /S"}},
        {"annotation trigger",
         with(one_page("", "/Annots [4 0 R]"), {{4, "<< /Subtype /Link /AA << /PO << /S /Sound >> >> >>"}}), pdfa1,
         {"annotation 0 on page 1 /AA /PO has a missing or forbidden /S"}},
        {"/Next array, first element",
         link_with_action("<< /S /URI /Next [<< /S /Launch >> << /S /Movie >>] >>"), pdfa1,
         {"annotation 0 on page 1 /A /Next[0] has a missing or forbidden /S",
          "annotation 0 on page 1 /A /Next[1] has a missing or forbidden /S"}},
        {"/Next dictionary", link_with_action("<< /S /URI /Next 5 0 R >>"), pdfa1, {}},
        {"/Next dictionary behind a reference", with(link_with_action("<< /S /URI /Next 5 0 R >>"), {{5, launch}}),
         pdfa1, {"annotation 0 on page 1 /A /Next has a missing or forbidden /S @5"}},
        {"one action on two pages is reported once",
         {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
          {2, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>"},
          {3, "<< /Type /Page /Parent 2 0 R /AA << /O 5 0 R >> >>"},
          {6, "<< /Type /Page /Parent 2 0 R /AA << /O 5 0 R >> >>"},
          {5, launch}},
         pdfa1, {"page 1 /AA /O has a missing or forbidden /S @5"}},
        {"a stream is no action of an annotation", with(link_with_action("5 0 R"), {{5, "<< /S /Launch /Length 0 >>\nstream\n\nendstream"}}),
         pdfa1, {}},
    });
}

TEST(ActionInspection, NamedActions) {
    const auto named = &ActionSummary::named_actions;
    // One text fits all the failing cases, since the annotation's /A is direct.
    const std::string message = "annotation 0 on page 1 /A has a missing or forbidden named action /N";
    // /Print is rejected and /NextPage passes. An /N held in object 5 is resolved before it is
    // checked, and a Named action without /N is rejected.
    expect_lists({
        {"Print", link_with_action("<< /S /Named /N /Print >>"), named, {message}},
        {"NextPage", link_with_action("<< /S /Named /N /NextPage >>"), named, {}},
        {"LastPage through a reference", with(link_with_action("<< /S /Named /N 5 0 R >>"), {{5, "/LastPage"}}),
         named, {}},
        {"no /N", link_with_action("<< /S /Named >>"), named, {message}},
    });
}

TEST(ActionInspection, WhereAdditionalActionsOccur) {
    // A widget annotation with both /A and /AA is reported once per key, each time with the
    // annotation's object 4.
    const Objects widget = with(one_page("", "/Annots [4 0 R]"),
                                {{4, "<< /Subtype /Widget /A << /S /URI >> /AA << /E << /S /URI >> >> >>"}});
    // Field 4 has two kids: 5 carries /T and so counts as a field, while 6 has none.
    const Objects fields = with(one_page("/AcroForm << /Fields [4 0 R] >>"),
                                {{4, "<< /T (a) /AA << /K << /S /URI >> >> /Kids [5 0 R 6 0 R] >>"},
                                 {5, "<< /T (b) /AA << /V << /S /Launch >> >> >>"},
                                 {6, "<< /Subtype /Widget /AA << /V << /S /Launch >> >> >>"}});
    // Only kid 5's /AA is listed as a field's additional actions. The last case shows that kid 6's
    // forbidden /V action does not appear either, because it is not reached as a field. An /AA of
    // null in the catalog is not reported, and the parent's /URI trigger passes.
    expect_lists({
        {"widget /A", widget, &ActionSummary::widget_actions, {"annotation 0 on page 1 is a Widget containing /A @4"}},
        {"widget /AA", widget, &ActionSummary::widget_additional_actions,
         {"annotation 0 on page 1 is a Widget containing /AA @4"}},
        {"a link's /A is no widget's", link_with_action(launch), &ActionSummary::widget_actions, {}},
        {"catalog /AA", one_page("/AA << >>"), &ActionSummary::catalog_additional_actions,
         {"document catalog contains /AA @1"}},
        {"catalog /AA null", one_page("/AA null"), &ActionSummary::catalog_additional_actions, {}},
        {"page /AA", one_page("", "/AA << >>"), &ActionSummary::page_additional_actions, {"page 1 contains /AA @3"}},
        {"fields and their kids with /T", fields, &ActionSummary::field_additional_actions,
         {"AcroForm field 0 contains /AA @4", "AcroForm field 0 child 0 contains /AA @5"}},
        {"a kid without /T is a widget, not a field", fields, &ActionSummary::pdfa1_action_types,
         {"AcroForm field 0 child 0 /AA /V has a missing or forbidden /S"}},
    });
}

// Actions reached only outside the annotations: a field's own /A and the document JavaScript.
TEST(ActionInspection, FieldActionsAndDocumentJavaScript) {
    const auto pdfa1 = &ActionSummary::pdfa1_action_types;
    // In the name tree, (a) is entry 0 and passes as a URI. (b) is entry 1, and its JavaScript
    // action lives in object 6, hence " @6".
    expect_lists({
        {"field /A", with(one_page("/AcroForm << /Fields [4 0 R] >>"), {{4, "<< /T (a) /A << /S /JavaScript >> >>"}}),
         pdfa1, {"AcroForm field 0 /A has a missing or forbidden /S"}},
        {"JavaScript name tree",
         with(one_page("/Names << /JavaScript 4 0 R >>"),
              {{4, "<< /Kids [5 0 R] >>"}, {5, "<< /Names [(a) << /S /URI >> (b) 6 0 R] >>"},
               {6, "<< /S /JavaScript /JS (app.alert(1)) >>"}}),
         pdfa1, {"JavaScript name tree entry 1 has a missing or forbidden /S @6"}},
    });
}

TEST(ActionInspection, FileSpecificationsOfActions) {
    // The file specification is indirect (object 5) and has /EF and /F but no /UF.
    const Objects indirect = with(link_with_action("<< /S /GoToR /F 5 0 R >>"),
                                  {{5, "<< /Type /Filespec /F (a.pdf) /EF << /F 6 0 R >> >>"}});
    // Here the specification is direct, with a non-empty /F and an empty /UF.
    const Objects direct = link_with_action("<< /S /SubmitForm /F << /F (a) /UF () /EF << /F 6 0 R >> >> >>");
    // The indirect specification is reported for /EF and for missing /UF, but its empty-value
    // check is left out. The direct one is flagged only for the empty /UF, and without " @N". The
    // /F of a URI action is not read as a file specification.
    expect_lists({
        {"with /EF", indirect, &ActionSummary::embedded_file_specs, {"annotation 0 on page 1 /A /F contains an EF entry @5"}},
        {"without /UF", indirect, &ActionSummary::file_specs_missing_f_or_uf,
         {"annotation 0 on page 1 /A /F embedded-file specification is missing /F or /UF"}},
        {"an indirect one is left to the document", indirect, &ActionSummary::direct_file_specs_with_empty_f_or_uf, {}},
        {"direct with empty /UF", direct, &ActionSummary::direct_file_specs_with_empty_f_or_uf,
         {"annotation 0 on page 1 /A /F embedded-file specification is missing or has an empty /F or /UF"}},
        {"direct with /F and /UF", direct, &ActionSummary::file_specs_missing_f_or_uf, {}},
        {"a URI action's /F is no file specification",
         link_with_action("<< /S /URI /F << /EF << >> >> >>"), &ActionSummary::embedded_file_specs, {}},
    });
}

TEST(ActionInspection, MediaClips) {
    const auto clip_action = [](const std::string& clip) {
        // Only the clip in object 5 varies, so each finding ends in " @5".
        return with(link_with_action("<< /S /Rendition /R << /S /MR /C 5 0 R >> >>"), {{5, clip}});
    };
    const std::string alt = "annotation 0 on page 1 /A media clip is missing /Alt or /Alt has an incorrect value @5";
    const auto alts = &ActionSummary::media_clips_without_alt;
    // /Alt must hold language and text pairs with non-empty text: an empty array passes, while
    // (en) alone or (en) with () fails. A /CT of null counts as missing. Clips under an /SR
    // rendition are not inspected.
    expect_lists({
        {"empty /Alt passes", clip_action("<< /CT (video/mp4) /Alt [] >>"), alts, {}},
        {"language and text", clip_action("<< /CT (video/mp4) /Alt [(en) (A film)] >>"), alts, {}},
        {"empty text", clip_action("<< /Alt [(en) ()] >>"), alts, {alt}},
        {"odd length", clip_action("<< /Alt [(en)] >>"), alts, {alt}},
        {"no /Alt", clip_action("<< /CT (video/mp4) >>"), alts, {alt}},
        {"no /CT", clip_action("<< /Alt [] >>"), &ActionSummary::media_clips_without_ct,
         {"annotation 0 on page 1 /A media clip is missing /CT @5"}},
        {"/CT null", clip_action("<< /CT null /Alt [] >>"), &ActionSummary::media_clips_without_ct,
         {"annotation 0 on page 1 /A media clip is missing /CT @5"}},
        {"only media renditions",
         with(link_with_action("<< /S /Rendition /R << /S /SR /C 5 0 R >> >>"), {{5, "<< >>"}}), alts, {}},
    });
}

TEST(ActionInspection, OutlineItems) {
    const auto entries = &ActionSummary::outline_entries;
    // Item 5 has siblings 6 and 7 and first child 8, and 8 has sibling 9; the actions sit on 5 and
    // 9.
    const Objects outline = with(one_page("/Outlines 4 0 R"),
                                 {{4, "<< /First 5 0 R >>"},
                                  {5, "<< /Next 6 0 R /First 8 0 R /A << /S /Launch >> >>"},
                                  {6, "<< /Next 7 0 R >>"},
                                  {7, "<< >>"},
                                  {8, "<< /Next 9 0 R >>"},
                                  {9, "<< /A << /S /JavaScript >> >>"}});
    // The list keeps what its aggregation reads: the first entry and the first that differs.
    expect_lists({
        {"children before siblings", outline, entries,
         {"outline item has a title whose language cannot be determined: the catalog has no /Lang @5", "outline item child has a title whose language cannot be determined: the catalog has no /Lang @8"}},
        {"actions of items, labelled by position", outline, &ActionSummary::pdfa1_action_types,
         {"outline item /A has a missing or forbidden /S", "outline item child sibling /A has a missing or forbidden /S"}},
        {"later siblings are counted",
         with(one_page("/Outlines << /First 5 0 R >>"),
              {{5, "<< /Next 6 0 R >>"}, {6, "<< /Next 7 0 R >>"}, {7, "<< /A << /S /Launch >> >>"}}),
         &ActionSummary::pdfa1_action_types, {"outline item sibling 2 /A has a missing or forbidden /S"}},
        {"an /A that is an action stream",
         with(one_page("/Outlines << /First 5 0 R >>"),
              {{5, "<< /A 6 0 R >>"}, {6, "<< /S /Launch /Length 0 >>\nstream\n\nendstream"}}),
         &ActionSummary::pdfa1_action_types, {"outline item /A has a missing or forbidden /S @6"}},
    });
}

// Loops in every graph the inspection follows end without a finding twice and without an error.
TEST(ActionInspection, LoopsEnd) {
    // Each cycle (actions 5 and 6 linked by /Next, outline items 5 and 6, item 5 as its own child
    // and sibling, field 4 as its own kid) yields each finding once and no error.
    expect_lists({
        {"/Next back to the first action",
         with(link_with_action("5 0 R"), {{5, "<< /S /Launch /Next 6 0 R >>"}, {6, "<< /S /Movie /Next [5 0 R 6 0 R] >>"}}),
         &ActionSummary::pdfa1_action_types,
         {"annotation 0 on page 1 /A has a missing or forbidden /S @5",
          "annotation 0 on page 1 /A /Next has a missing or forbidden /S @6"}},
        {"outline siblings in a circle",
         with(one_page("/Outlines << /First 5 0 R >>"), {{5, "<< /Next 6 0 R >>"}, {6, "<< /Next 5 0 R >>"}}),
         &ActionSummary::outline_entries, {"outline item has a title whose language cannot be determined: the catalog has no /Lang @5", "outline item sibling has a title whose language cannot be determined: the catalog has no /Lang @6"}},
        {"an item that is its own child",
         with(one_page("/Outlines << /First 5 0 R >>"), {{5, "<< /First 5 0 R /Next 5 0 R >>"}}),
         &ActionSummary::outline_entries, {"outline item has a title whose language cannot be determined: the catalog has no /Lang @5"}},
        {"fields whose kids point back",
         with(one_page("/AcroForm << /Fields [4 0 R] >>"), {{4, "<< /T (a) /AA << >> /Kids [4 0 R] >>"}}),
         &ActionSummary::field_additional_actions, {"AcroForm field 0 contains /AA @4"}},
    });
}

// Items are numbered from object 10, each linked to the next by /Next, and the last has none;
// count 3 gives 10 → 11 → 12.
Objects outline_of_siblings(std::size_t count) {
    Objects objects = one_page("/Outlines << /First 10 0 R >>");
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = static_cast<std::uint32_t>(10 + i);
        objects[number] = i + 1 < count ? "<< /Next " + std::to_string(number + 1) + " 0 R >>" : "<< >>";
    }
    return objects;
}

TEST(ActionInspection, SiblingsDoNotDeepenTheWalk) {
    // 300 siblings under the default limits must finish without a depth error, so the walk along
    // /Next must not count as nesting.
    const auto summary = inspect_objects(outline_of_siblings(300));
    ASSERT_TRUE(summary) << summary.error().display();
    // Only two entries remain, because the list keeps the first entry and the first one that
    // differs.
    EXPECT_EQ(texts(summary.value().outline_entries),
              (std::vector<std::string>{"outline item has a title whose language cannot be determined: the catalog has no /Lang @10",
                                        "outline item sibling has a title whose language cannot be determined: the catalog has no /Lang @11"}));
}

struct DepthCase {
    const char* label;
    Objects objects;
};

TEST(ActionInspection, NestingBeyondTheReferenceDepthEndsTheRun) {
    // With a depth of 3, each case below nests more deeply than the limit allows.
    const SafetyLimits shallow{.max_reference_depth = 3};
    // The cases are outline /First links from 5 to 9, five action dictionaries nested directly
    // through /Next, and name-tree nodes 4 and 5 that list each other as kids.
    const DepthCase cases[] = {
        {"outline children",
         with(one_page("/Outlines << /First 5 0 R >>"),
              {{5, "<< /First 6 0 R >>"}, {6, "<< /First 7 0 R >>"}, {7, "<< /First 8 0 R >>"}, {8, "<< /First 9 0 R >>"},
               {9, "<< >>"}})},
        {"a /Next chain",
         link_with_action("<< /S /URI /Next << /S /URI /Next << /S /URI /Next << /S /URI /Next << /S /URI >> >> >> >> >>")},
        {"a name tree that contains itself",
         with(one_page("/Names << /JavaScript 4 0 R >>"), {{4, "<< /Kids [5 0 R] >>"}, {5, "<< /Kids [4 0 R] >>"}})},
    };
    // Each case must fail with a ReferenceDepth error rather than return a summary.
    for (const DepthCase& c : cases) {
        const auto summary = inspect_objects(c.objects, shallow);
        ASSERT_FALSE(summary) << c.label;
        EXPECT_TRUE(std::holds_alternative<PdfError::ReferenceDepth>(summary.error().value)) << c.label;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
