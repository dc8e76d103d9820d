/*
 * Checks which form rules a validation profile runs over a prepared form summary. evaluate fills
 * every form finding list of one RuleRun, runs a single rule group, and turns each failure into
 * the text "rule id, message, object number". Each test then compares whole lines in output order.
 */
#include "zezav_ivoridovid/forms/form_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using enum ValidationProfile;

// catalog_has_lang feeds the structure-tree inspection that the form-field language rule consults;
// it stays false unless a test passes true.
std::vector<std::string> evaluate(ValidationProfile profile, RuleGroup rule, bool catalog_has_lang = false) {
    RuleRun run;
    run.profile = profile;
    FormSummary& s = run.inspections.forms;
    s.need_appearances = {{"list 0", PdfObjectId{30, 0}}};
    s.widget_without_appearance = {{"list 1", PdfObjectId{10, 0}}, {"list 1 again", PdfObjectId{11, 0}}};
    s.widget_without_tu_or_alt = {{"list 2", PdfObjectId{10, 0}}};
    s.widget_not_tagged_form = {{"list 3", PdfObjectId{10, 0}}};
    // This finding has no object, so its line ends with the message.
    s.tu_without_language = {{"list 4", std::nullopt}};
    s.dynamic_xfa = {{"list 5", PdfObjectId{30, 0}}};
    run.inspections.document_features.structure_tree.catalog_has_lang = catalog_has_lang;
    std::vector<std::string> texts;
    for (const auto& failure : run(rule)) {
        texts.push_back(failure.rule_id + " " + failure.message +
                        (failure.object_id ? " " + std::to_string(failure.object_id->object_number) : ""));
    }
    return texts;
}

TEST(FormRules, PdfaRules) {
    const std::vector<std::string> expected = {"PDFA1B-ACROFORM-NEED-APPEARANCES-001 list 0 30",
                                               "PDFA1B-WIDGET-APPEARANCE-001 list 1"};
    // Of the two widget findings only the first message appears, and it appears without the object
    // number 10 that the finding carried.
    EXPECT_EQ(evaluate(PdfA1b, validate_forms), expected);
    EXPECT_EQ(evaluate(PdfA3a, validate_forms), expected);
    EXPECT_TRUE(evaluate(PdfUa1, validate_forms).empty());
}

TEST(FormRules, PdfuaRules) {
    // The PDF/UA failures come in rule order, not in the order of the lists in the summary:
    // dynamic XFA is filled last but reported first.
    EXPECT_EQ(evaluate(PdfUa1, validate_pdfua_forms),
              (std::vector<std::string>{"PDFUA1-DYNAMIC-XFA-001 list 5 30", "PDFUA1-FORM-FIELD-TU-ALT-001 list 2 10",
                                        "PDFUA1-WIDGET-FORM-TAG-001 list 3 10"}));
    EXPECT_EQ(evaluate(PdfUa1, validate_pdfua_form_field_language),
              (std::vector<std::string>{"PDFUA1-FORM-FIELD-TU-LANGUAGE-001 list 4"}));
    EXPECT_TRUE(evaluate(PdfUa1, validate_pdfua_form_field_language, true).empty());
    EXPECT_TRUE(evaluate(PdfA2b, validate_pdfua_forms).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
