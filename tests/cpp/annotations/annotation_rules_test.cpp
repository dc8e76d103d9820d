/*
 * Tests the annotation rule groups against a summary that holds one finding in every list. Each
 * message carries its list index, so the output shows which lists a profile reads, under which
 * rule id, and in what order. Separate checks cover the colour rule's dependence on the output
 * intent colour space and the PDF/UA language rule's dependence on a catalog /Lang.
 */
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using enum ValidationProfile;

// One finding in every list, each naming annotation 10 with the list's own message.
AnnotationSummary one_of_each() {
    AnnotationSummary s;
    // The position in this table gives the list its number: 0 is pages_without_tabs and 19 is
    // contents_without_language. The expected messages below depend on this order.
    std::vector<RuleFailure>* lists[] = {
        &s.pages_without_tabs, &s.pdfa1_subtype,     &s.pdfa2_subtype,        &s.opacity,
        &s.pdfa1_flags,        &s.pdfa2_flags,       &s.flags_missing,        &s.appearance_missing,
        &s.color_arrays,       &s.appearance_entries, &s.pdfa1_button_appearance, &s.pdfa2_button_appearance,
        &s.normal_appearance,
        &s.not_tagged_annot,   &s.link_not_tagged_link, &s.link_without_contents, &s.without_contents_or_alt,
        &s.visible_trap_net,   &s.printer_mark_in_structure, &s.contents_without_language,
    };
    int n = 0;
    for (auto* list : lists) list->push_back({"list " + std::to_string(n++), PdfObjectId{10, 0}});
    return s;
}

// output_color_space and catalog_has_lang are the only run settings the annotation rules are shown
// to read here.
std::vector<ValidationFailure> evaluate(ValidationProfile profile, RuleGroup rule,
                                        std::optional<std::string> output_color_space = std::nullopt,
                                        bool catalog_has_lang = false) {
    RuleRun run;
    run.profile = profile;
    run.output_color_space = std::move(output_color_space);
    run.inspections.annotations = one_of_each();
    run.inspections.document_features.structure_tree.catalog_has_lang = catalog_has_lang;
    return run(rule);
}

std::vector<std::string> messages(const std::vector<ValidationFailure>& failures) {
    std::vector<std::string> texts;
    for (const auto& failure : failures) texts.push_back(failure.rule_id + " " + failure.message);
    return texts;
}

TEST(AnnotationRules, PdfaListsFollowTheProfile) {
    // PDF/A-1 reads lists 1, 3, 4, 9, 10, 12 and then the colour list 8 last.
    EXPECT_EQ(messages(evaluate(PdfA1b, validate_annotations)),
              (std::vector<std::string>{
                  "PDFA1B-ANNOTATION-SUBTYPE-001 list 1", "PDFA1B-ANNOTATION-OPACITY-001 list 3",
                  "PDFA1B-ANNOTATION-FLAGS-001 list 4", "PDFA1B-ANNOTATION-AP-ENTRIES-001 list 9",
                  "PDFA1B-WIDGET-BUTTON-APPEARANCE-001 list 10", "PDFA1B-ANNOTATION-NORMAL-APPEARANCE-001 list 12",
                  "PDFA1B-ANNOTATION-COLOR-001 list 8"}));
    // PDF/A-2 reads lists 2, 5, 6, 7, 9, 11 and 12, and reports neither opacity nor colour arrays.
    EXPECT_EQ(messages(evaluate(PdfA2u, validate_annotations)),
              (std::vector<std::string>{
                  "PDFA1B-ANNOTATION-SUBTYPE-001 list 2", "PDFA1B-ANNOTATION-FLAGS-001 list 5",
                  "PDFA1B-ANNOTATION-FLAGS-PRESENT-001 list 6", "PDFA1B-ANNOTATION-AP-REQUIRED-001 list 7",
                  "PDFA1B-ANNOTATION-AP-ENTRIES-001 list 9", "PDFA1B-WIDGET-BUTTON-APPEARANCE-001 list 11",
                  "PDFA1B-ANNOTATION-NORMAL-APPEARANCE-001 list 12"}));
    EXPECT_TRUE(evaluate(PdfUa1, validate_annotations).empty());
}

TEST(AnnotationRules, ColourArraysPassUnderAnRgbOutputIntent) {
    const auto colour_rules = [](std::optional<std::string> space) {
        std::vector<std::string> ids;
        for (const auto& id : rule_ids(evaluate(PdfA1a, validate_annotations, std::move(space))))
            if (id == "PDFA1B-ANNOTATION-COLOR-001") ids.push_back(id);
        return ids.size();
    };
    // Only the four-character "RGB " clears the colour rule; "RGB" without the trailing space,
    // CMYK and no output intent all keep it.
    EXPECT_EQ(colour_rules("RGB "), 0u);
    EXPECT_EQ(colour_rules("CMYK"), 1u);
    EXPECT_EQ(colour_rules("RGB"), 1u);
    EXPECT_EQ(colour_rules(std::nullopt), 1u);
}

TEST(AnnotationRules, PdfuaLists) {
    // The tab list 0 is reported last, after lists 13 to 18.
    EXPECT_EQ(messages(evaluate(PdfUa1, validate_pdfua_annotations)),
              (std::vector<std::string>{"PDFUA1-ANNOTATION-ANNOT-TAG-001 list 13", "PDFUA1-LINK-LINK-TAG-001 list 14",
                                        "PDFUA1-LINK-CONTENTS-001 list 15",
                                        "PDFUA1-ANNOTATION-CONTENTS-ALT-001 list 16",
                                        "PDFUA1-TRAPNET-ANNOTATION-001 list 17",
                                        "PDFUA1-PRINTER-MARK-ARTIFACT-001 list 18", "PDFUA1-PAGE-TABS-001 list 0"}));
    EXPECT_TRUE(evaluate(PdfA2a, validate_pdfua_annotations).empty());
    const auto failures = evaluate(PdfUa1, validate_pdfua_annotation_language);
    EXPECT_EQ(messages(failures), (std::vector<std::string>{"PDFUA1-ANNOTATION-CONTENTS-LANGUAGE-001 list 19"}));
    EXPECT_EQ(failures.front().object_id, (PdfObjectId{10, 0}));
    // A catalog /Lang suppresses the language rule entirely.
    EXPECT_TRUE(evaluate(PdfUa1, validate_pdfua_annotation_language, std::nullopt, true).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
