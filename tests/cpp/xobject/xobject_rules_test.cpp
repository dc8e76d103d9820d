/*
 * Tests the XObject rule groups separately from inspection. Each case fills an XObjectSummary by
 * hand, runs validate_xobjects through RuleRun under a profile, and compares "id: message @n"
 * lines. The parameterised cases give one expectation for the PDF/A-1 profiles and another for the
 * later PDF/A parts, and PdfUa1 must report nothing from this group. A separate test covers
 * validate_pdfua_form_reference, which reports only the form-reference list and only under PDF/UA.
 */
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

// "ID: message", followed by " @n" when the failure names object n 0.
std::vector<std::string> described(ValidationProfile profile, const XObjectSummary& summary, RuleGroup rule) {
    // Only the profile and the xobjects inspections are set and everything else keeps its default,
    // so this summary is the only possible source of failures.
    RuleRun run{.profile = profile};
    run.inspections.xobjects = summary;
    std::vector<std::string> lines;
    for (const ValidationFailure& failure : run(rule)) {
        std::string line = failure.rule_id + ": " + failure.message;
        // Only the object number is printed and the generation is dropped. A failure without an
        // object id gets no suffix.
        if (failure.object_id) line += " @" + std::to_string(failure.object_id->object_number);
        lines.push_back(line);
    }
    return lines;
}

const PdfObjectId id_7{7, 0};
const PdfObjectId id_8{8, 0};

struct RuleCase {
    const char* name;
    // Mutates a default XObjectSummary. pdfa1 and pdfa2 hold the lines expected under the two
    // profile families.
    std::function<void(XObjectSummary&)> set;
    std::vector<std::string> pdfa1;
    std::vector<std::string> pdfa2;
};

class XObjectRules : public ::testing::TestWithParam<RuleCase> {};

// A-1b and A-1a share one expectation, and A-2b and A-3u share the other, so the conformance level
// never changes this group's result.
TEST_P(XObjectRules, FollowTheProfile) {
    const RuleCase& c = GetParam();
    XObjectSummary summary;
    c.set(summary);
    EXPECT_EQ(described(ValidationProfile::PdfA1b, summary, validate_xobjects), c.pdfa1);
    EXPECT_EQ(described(ValidationProfile::PdfA1a, summary, validate_xobjects), c.pdfa1);
    EXPECT_EQ(described(ValidationProfile::PdfA2b, summary, validate_xobjects), c.pdfa2);
    EXPECT_EQ(described(ValidationProfile::PdfA3u, summary, validate_xobjects), c.pdfa2);
    EXPECT_TRUE(described(ValidationProfile::PdfUa1, summary, validate_xobjects).empty());
}

// Shared so that several cases and the PDF/UA test reuse the same message and object.
const RuleFailure form_opi{"Form dictionary contains /OPI", id_7};
const RuleFailure form_ps{"Form dictionary contains /PS or /Subtype2 /PS", id_8};

// The case name becomes the test name suffix, so each name must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, XObjectRules,
    ::testing::Values(
        RuleCase{"Nothing", [](XObjectSummary&) {}, {}, {}},
        RuleCase{"FormOpi", [](XObjectSummary& s) { s.form_opi = {form_opi}; },
                 {"PDFA1B-XOBJECT-OPI-001: Form dictionary contains /OPI @7"},
                 {"PDFA1B-FORM-POSTSCRIPT-001: Form dictionary contains /OPI @7"}},
        RuleCase{"FormOpiAndPostScript",
                 [](XObjectSummary& s) {
                     s.form_opi = {form_opi};
                     s.form_postscript = {form_ps};
                 },
                 {"PDFA1B-XOBJECT-OPI-001: Form dictionary contains /OPI @7",
                  "PDFA1B-FORM-POSTSCRIPT-001: Form dictionary contains /PS or /Subtype2 /PS @8"},
                 {"PDFA1B-FORM-POSTSCRIPT-001: Form dictionary contains /OPI"}},
        RuleCase{"FormAndImageOpi",
                 [](XObjectSummary& s) {
                     s.form_opi = {form_opi};
                     s.image_opi = {{"image dictionary contains /OPI", id_8}};
                 },
                 {"PDFA1B-XOBJECT-OPI-001: Form dictionary contains /OPI @7",
                  "PDFA1B-XOBJECT-OPI-001: image dictionary contains /OPI @8"},
                 {"PDFA1B-FORM-POSTSCRIPT-001: Form dictionary contains /OPI @7",
                  "PDFA1B-XOBJECT-OPI-001: image dictionary contains /OPI @8"}},
        RuleCase{"BitsPerComponent",
                 [](XObjectSummary& s) {
                     // This list is reported under PDF/A-1 only; under the later parts the rule
                     // reads image_bpc_pdfa2 instead.
                     s.image_bpc_pdfa1 = {{"image dictionary has /BitsPerComponent 16", id_7}};
                 },
                 {"PDFA1B-IMAGE-BPC-001: image dictionary has /BitsPerComponent 16 @7"}, {}},
        RuleCase{"Jpeg2000OnlyLater",
                 [](XObjectSummary& s) {
                     // Every JPEG 2000 list is reported under the later parts and none under
                     // PDF/A-1.
                     s.jpeg2000_channels = {{"has 2 colour channels", id_7}};
                     s.jpeg2000_color_specs = {{"has an invalid number of APPROX=1 colour specifications", id_7}};
                     s.jpeg2000_color_method = {{"has an invalid JPEG2000 colour method", id_7}};
                     s.jpeg2000_color_space = {{"uses enumerated colour space 19 (CIEJab)", id_7}};
                     s.jpeg2000_bit_depth = {{"has an invalid or inconsistent bit depth", id_7}};
                 },
                 {},
                 {"PDFA1B-JPEG2000-CHANNELS-001: has 2 colour channels @7",
                  "PDFA1B-JPEG2000-COLOR-SPECS-001: has an invalid number of APPROX=1 colour specifications @7",
                  "PDFA1B-JPEG2000-COLOR-METHOD-001: has an invalid JPEG2000 colour method @7",
                  "PDFA1B-JPEG2000-COLOR-SPACE-001: uses enumerated colour space 19 (CIEJab) @7",
                  "PDFA1B-JPEG2000-BIT-DEPTH-001: has an invalid or inconsistent bit depth @7"}},
        RuleCase{"EveryProfileInOrder",
                 [](XObjectSummary& s) {
                     // The fields are set in a different order from the expected lines, which
                     // follow the order in which the rules run.
                     s.xobject_postscript = {{"XObject has /Subtype /PS", id_8}};
                     s.form_reference = {{"Form dictionary contains /Ref", id_7},
                                         {"Form dictionary contains /Ref", id_8}};
                     s.image_mask_bpc = {{"image mask dictionary has /BitsPerComponent 2", id_7}};
                     // This failure has no object id, so its line has no " @n" suffix.
                     s.image_interpolate = {{"image dictionary /Interpolate is not false", std::nullopt}};
                     s.image_alternates = {{"image dictionary contains /Alternates", id_8}};
                     s.image_bpc_pdfa2 = {{"image dictionary has /BitsPerComponent 3", id_8}};
                 },
                 {"PDFA1B-IMAGE-ALTERNATES-001: image dictionary contains /Alternates @8",
                  "PDFA1B-IMAGE-INTERPOLATE-001: image dictionary /Interpolate is not false",
                  "PDFA1B-IMAGE-MASK-BPC-001: image mask dictionary has /BitsPerComponent 2 @7",
                  "PDFA1B-FORM-REFERENCE-001: Form dictionary contains /Ref",
                  "PDFA1B-XOBJECT-POSTSCRIPT-001: XObject has /Subtype /PS @8"},
                 {"PDFA1B-IMAGE-ALTERNATES-001: image dictionary contains /Alternates @8",
                  "PDFA1B-IMAGE-INTERPOLATE-001: image dictionary /Interpolate is not false",
                  "PDFA1B-IMAGE-BPC-001: image dictionary has /BitsPerComponent 3 @8",
                  "PDFA1B-IMAGE-MASK-BPC-001: image mask dictionary has /BitsPerComponent 2 @7",
                  "PDFA1B-FORM-REFERENCE-001: Form dictionary contains /Ref",
                  "PDFA1B-XOBJECT-POSTSCRIPT-001: XObject has /Subtype /PS @8"}}),
    [](const auto& info) { return std::string(info.param.name); });

// form_opi is filled too, but this group reports only form_reference. A PDF/A profile, or an empty
// summary, gives no failures.
TEST(PdfUaFormReference, ReportsTheFormReferenceListOnlyUnderPdfUa) {
    XObjectSummary summary;
    summary.form_reference = {{"Form dictionary contains /Ref", id_7}};
    summary.form_opi = {form_opi};
    EXPECT_EQ(described(ValidationProfile::PdfUa1, summary, validate_pdfua_form_reference),
              std::vector<std::string>{"PDFUA1-FORM-REFERENCE-001: Form dictionary contains /Ref @7"});
    EXPECT_TRUE(described(ValidationProfile::PdfA2b, summary, validate_pdfua_form_reference).empty());
    EXPECT_TRUE(described(ValidationProfile::PdfUa1, XObjectSummary{}, validate_pdfua_form_reference).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
