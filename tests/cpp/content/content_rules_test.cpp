/*
 * Parameterized tests that fill an InspectionSummary with prepared findings and check which
 * messages each content-related rule group reports under each validation profile. Each RuleCase
 * names a rule group, a setter that writes into run.inspections, the profile and the exact
 * expected "RULE-ID: message" list in order; the rule runs once and its failures are flattened to
 * strings for comparison. The cases show which profiles each rule applies to, such as PDF/A-1
 * versus PDF/A-2/3 range limits, and that PDF/UA rules stay silent on PDF/A profiles and the
 * reverse.
 */
#include "zezav_ivoridovid/content/content_rules.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"

namespace zezav_ivoridovid {
namespace {

using enum ValidationProfile;

// name doubles as the gtest parameter name through the lambda at the end of the instantiation, so
// each must be unique and a valid test-name identifier.
struct RuleCase {
    const char* name;
    RuleGroup rule;
    std::function<void(InspectionSummary&)> set;
    ValidationProfile profile;
    std::vector<std::string> messages;  // "RULE-ID: message"
};

// Prints only the name so a failing case is identified without trying to print the std::function
// member.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class ContentRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContentRules, ReportFromTheSummary) {
    const RuleCase& c = GetParam();
    // The profile is fixed before the setter runs; the setter then writes findings straight into
    // the run's inspection summary that the rule reads.
    RuleRun run{.profile = c.profile};
    c.set(run.inspections);
    std::vector<std::string> messages;
    // The comparison is against the exact sequence the rule emits, so order matters as well as
    // content.
    for (const ValidationFailure& failure : run(c.rule)) messages.push_back(failure.rule_id + ": " + failure.message);
    EXPECT_EQ(messages, c.messages);
}

// Stream id given as the source of most findings; none of the expected messages include it.
const PdfObjectId stream_5{5, 0};

// Two overprint findings, yet the PDF/A-2 case expects only the first one's message, so the rule
// must report one failure for the whole list.
void two_overprints(InspectionSummary& s) {
    s.content_execution.icc_cmyk_overprint = {{"page 1 paints ICCBased CMYK with overprint mode 1 and enabled overprinting", {}},
                                              {"page 2 paints", {}}};
}
// Undefined operators are given out of location order; the expected message lists them as
// "location: operator" pairs with page 1/XObject /X before page 2, joined by "; ".
void undefined_operators(InspectionSummary& s) {
    s.content_execution.undefined_operators = {{"zz", "page 2"}, {"ab", "page 1/XObject /X"}};
    s.content_execution.lzw_inline_image = "page 1/inline image";
    s.content_execution.interpolated_inline_image = "page 1/inline image";
}
// Real range and string length each have a PDF/A-1 and a PDF/A-2/3 finding and the profile picks
// one; the integer range is reported under both, and real_minimum only under PDF/A-2.
void content_limits(InspectionSummary& s) {
    s.content_execution.integer_range = {{"page 1/Td contains integer value 2147483648 outside the PDF/A range", stream_5}};
    s.content_execution.real_range = {{"page 1/d contains real value 32767.5 outside the PDF/A-1 range", stream_5}};
    s.content_execution.real_range_pdfa2 = {{"page 1/d contains real value 3.5e+38 outside the PDF/A-2/3 range", stream_5}};
    s.content_execution.real_minimum = {
        {"page 1/Td contains real value 1e-41 closer to zero than the PDF/A-2/3 minimum", stream_5}};
    s.content_execution.string_length_pdfa1 = {{"page 1 contains a literal string longer than 65535 bytes", stream_5}};
    s.content_execution.string_length_pdfa2 = {{"page 1 contains a literal string longer than 32767 bytes", stream_5}};
}
// Under PDF/A-3b the inline-filter finding and both hex flags are reported; under PDF/A-1b only
// the two hex flags are.
void inline_filter_and_hex(InspectionSummary& s) {
    s.content_execution.non_pdfa2_inline_filter = "page 3/inline image";
    s.content_execution.content_hex_odd_length = true;
    s.content_execution.content_hex_invalid_character = true;
}
// Of the three form XObjects only (7, 0), with 2 and true, produces a message; (8, 0) with 1 and
// (9, 0) with false do not, so the report needs the flag set and more than one reference.
void tagging(InspectionSummary& s) {
    ContentExecutionSummary& c = s.content_execution;
    c.untagged_content = {{"page 1 contains text that is neither /Artifact nor tagged real content", stream_5}};
    c.artifact_in_tagged = {{"page 1 contains /Artifact marked content inside tagged content", stream_5}};
    c.form_xobjects = {{PdfObjectId{7, 0}, {2, true}}, {PdfObjectId{8, 0}, {1, true}}, {PdfObjectId{9, 0}, {3, false}}};
    c.lang_pdfua1 = {{"page 1 marked-content property list /Lang is not an RFC 1766 language identifier", stream_5}};
    c.text_without_lang = {{"page 1 text has no local, inherited, or catalog /Lang", stream_5}};
    // Reported by the language rule only when the catalog has no /Lang, as the two pdfuaLanguage
    // cases show.
    c.span_alt_without_lang = {{"page 1 Span marked content /Alt has no local, inherited, or catalog /Lang", {}}};
}
void inherited_resources(InspectionSummary& s) {
    s.content_execution.inherited_resources = {
        {"page 1/XObject /Fm0 refers to resources inherited from its page: /F1", PdfObjectId{7, 0}}};
}
void spans_and_artifacts(InspectionSummary& s) {
    ContentExecutionSummary& c = s.content_execution;
    c.tagged_in_artifact = {{"page 2 contains tagged content inside /Artifact marked content", stream_5}};
    c.span_actual_text_without_lang = {
        {"page 2 Span marked content /ActualText has no local, inherited, or catalog /Lang", stream_5}};
    c.span_e_without_lang = {{"page 2 Span marked content /E has no local, inherited, or catalog /Lang", stream_5}};
}
// With catalog /Lang set, the language rule reports nothing for these findings while the tagging
// rule still reports all four of its messages.
void tagging_with_catalog_lang(InspectionSummary& s) {
    tagging(s);
    s.document_features.structure_tree.catalog_has_lang = true;
}
// Nesting is reported under PDF/A-2b; lang_pdfa1 only under PDF/A-1a, not PDF/A-2a or PDF/A-1b.
void nesting_and_lang(InspectionSummary& s) {
    s.content_execution.graphics_state_nesting = {{"page 1 reaches graphics-state nesting depth 29", {}}};
    s.content_execution.lang_pdfa1 = {{"page 1 marked-content property list /Lang is not an RFC 1766 language identifier", stream_5}};
}

// Expected messages shared by several cases: rule id, colon and space, then the finding text; the
// operator message is composed by the rule from the list of pairs.
const std::string overprint = "PDFA1B-ICCBased-CMYK-OVERPRINT-001: page 1 paints ICCBased CMYK with overprint mode 1 and enabled overprinting";
const std::string operators = "PDFA1B-CONTENT-OPERATOR-001: content uses operators not defined by PDF 1.4: page 1/XObject /X: ab; page 2: zz";
const std::string lzw = "PDFA1B-INLINE-IMAGE-LZW-001: page 1/inline image declares the forbidden LZW inline-image filter";
const std::string interpolate = "PDFA1B-IMAGE-INTERPOLATE-001: page 1/inline image sets the forbidden true inline-image interpolation flag";
// In the order the tagging rule emits them, which puts the artifact finding before the
// untagged-content one although the setter writes them the other way round.
const std::string ua_common[] = {
    "PDFUA1-ARTIFACT-NESTED-001: page 1 contains /Artifact marked content inside tagged content",
    "PDFUA1-CONTENT-TAGGING-001: page 1 contains text that is neither /Artifact nor tagged real content",
    "PDFUA1-FORM-STRUCTURE-001: Form XObject (7, 0) contains marked content with MCIDs and is referenced 2 times; its semantic parent is not unique",
    "PDFUA1-LANGUAGE-TAG-001: page 1 marked-content property list /Lang is not an RFC 1766 language identifier",
};

// Pairs of cases check both sides of each profile gate: overprint and inherited resources report
// under PDF/A-2/3 but not PDF/A-1b, undefined operators and inline images under PDF/A-1a but not
// PDF/UA-1, and PDF/UA tagging not under PDF/A-2a.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentRules,
    ::testing::Values(
        RuleCase{"overprintPdfa2", validate_content_operations, two_overprints, PdfA2b, {overprint}},
        RuleCase{"overprintNotPdfa1", validate_content_operations, two_overprints, PdfA1b, {}},
        RuleCase{"operatorsAndInlineImages", validate_content_operations, undefined_operators, PdfA1a, {operators, lzw, interpolate}},
        RuleCase{"notUnderUa", validate_content_operations, undefined_operators, PdfUa1, {}},
        RuleCase{"inheritedResourcesPdfa2", validate_content_operations, inherited_resources, PdfA3u,
                 {"PDFA1B-CONTENT-RESOURCES-001: page 1/XObject /Fm0 refers to resources inherited from its page: /F1"}},
        RuleCase{"inheritedResourcesNotPdfa1", validate_content_operations, inherited_resources, PdfA1b, {}},
        RuleCase{"contentLimitsPdfa1", validate_object_limits, content_limits, PdfA1b,
                 {"PDFA1B-INTEGER-RANGE-001: page 1/Td contains integer value 2147483648 outside the PDF/A range",
                  "PDFA1B-REAL-RANGE-001: page 1/d contains real value 32767.5 outside the PDF/A-1 range",
                  "PDFA1B-STRING-LENGTH-001: page 1 contains a literal string longer than 65535 bytes"}},
        RuleCase{"contentLimitsPdfa2", validate_object_limits, content_limits, PdfA2u,
                 {"PDFA1B-INTEGER-RANGE-001: page 1/Td contains integer value 2147483648 outside the PDF/A range",
                  "PDFA1B-REAL-RANGE-001: page 1/d contains real value 3.5e+38 outside the PDF/A-2/3 range",
                  "PDFA1B-STRING-LENGTH-001: page 1 contains a literal string longer than 32767 bytes",
                  "PDFA1B-REAL-MINIMUM-001: page 1/Td contains real value 1e-41 closer to zero than the PDF/A-2/3 minimum"}},
        RuleCase{"inlineFilterAndHexPdfa2", validate_stream_syntax, inline_filter_and_hex, PdfA3b,
                 {"PDFA1B-INLINE-IMAGE-FILTER-001: page 3/inline image declares a filter that PDF/A-2 and PDF/A-3 do not permit",
                  "PDFA1B-HEX-STRING-LENGTH-001: a hexadecimal string contains an odd number of non-whitespace characters",
                  "PDFA1B-HEX-STRING-CHARACTERS-001: a hexadecimal string contains a non-hexadecimal character"}},
        RuleCase{"hexPdfa1", validate_stream_syntax, inline_filter_and_hex, PdfA1b,
                 {"PDFA1B-HEX-STRING-LENGTH-001: a hexadecimal string contains an odd number of non-whitespace characters",
                  "PDFA1B-HEX-STRING-CHARACTERS-001: a hexadecimal string contains a non-hexadecimal character"}},
        RuleCase{"nesting", validate_graphics_state_nesting, nesting_and_lang, PdfA2b,
                 {"PDFA1B-GRAPHICS-STATE-NESTING-001: page 1 reaches graphics-state nesting depth 29"}},
        RuleCase{"levelALanguage", validate_level_a_language, nesting_and_lang, PdfA1a,
                 {"PDFA1A-LANG-001: page 1 marked-content property list /Lang is not an RFC 1766 language identifier"}},
        RuleCase{"levelALanguageOtherGrammar", validate_level_a_language, nesting_and_lang, PdfA2a, {}},
        RuleCase{"levelALanguageNotLevelB", validate_level_a_language, nesting_and_lang, PdfA1b, {}},
        RuleCase{"pdfuaTagging", validate_pdfua_content_tagging, tagging_with_catalog_lang, PdfUa1,
                 {ua_common[0], ua_common[1], ua_common[2], ua_common[3]}},
        RuleCase{"pdfuaLanguageWithoutCatalogLang", validate_pdfua_content_language, tagging, PdfUa1,
                 {"PDFUA1-SPAN-ALT-TEXT-LANGUAGE-001: page 1 Span marked content /Alt has no local, inherited, or catalog /Lang",
                  "PDFUA1-TEXT-LANGUAGE-001: page 1 text has no local, inherited, or catalog /Lang"}},
        RuleCase{"pdfuaTaggedInsideArtifact", validate_pdfua_content_tagging, spans_and_artifacts, PdfUa1,
                 {"PDFUA1-TAGGED-CONTENT-INSIDE-ARTIFACT-001: page 2 contains tagged content inside /Artifact marked content"}},
        RuleCase{"pdfuaSpanLanguages", validate_pdfua_content_language, spans_and_artifacts, PdfUa1,
                 {"PDFUA1-SPAN-ACTUAL-TEXT-LANGUAGE-001: page 2 Span marked content /ActualText has no local, inherited, or catalog /Lang",
                  "PDFUA1-SPAN-E-TEXT-LANGUAGE-001: page 2 Span marked content /E has no local, inherited, or catalog /Lang"}},
        RuleCase{"pdfuaLanguageWithCatalogLang", validate_pdfua_content_language, tagging_with_catalog_lang, PdfUa1, {}},
        RuleCase{"pdfuaRulesNotOnPdfa", validate_pdfua_content_tagging, tagging, PdfA2a, {}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zezav_ivoridovid
