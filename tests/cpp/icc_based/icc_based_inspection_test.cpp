/*
 * Tests icc_based::inspect by building small PDFs with InspectedPage, running the inspection on
 * them and turning the resulting summary into text lines that are compared in order with each
 * case's expected lines. describe fixes the order of those lines, lines_of turns a failed run into
 * a single "error:" line, and the Records test matches the two lists index by index, where a
 * trailing "*" allows a prefix match. The suites cover ICC profile headers, device colour spaces
 * and their Default replacements, DeviceN colorant counts and names, Separations that share one
 * colorant, and inputs built to strain the reader's limits.
 */
#include "zezav_ivoridovid/icc_based/icc_based_inspection.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/cpp/support/inspected_page.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::fixture_bytes;
using testing::icc_header;
using testing::InspectedPage;

// The summary as lines: "{list}: {message}[ @{object}]" and "{device}: {label}".
std::vector<std::string> describe(const IccBasedSummary& summary) {
    // Lines come out list by list in a fixed order, with the seven finding lists first and the
    // three device labels last, so every expected vector must follow this order; a case expecting
    // "gray" before "icc1" fails even when it holds the same lines.
    std::vector<std::string> lines;
    const auto list = [&](const char* name, const std::vector<RuleFailure>& findings) {
        testing::append_finding_lines(lines, name, findings);
    };
    list("icc1", summary.icc_findings_pdfa1);
    list("icc2", summary.icc_findings_pdfa2);
    list("n", summary.icc_component_findings);
    list("devicen8", summary.devicen_components_pdfa1);
    list("devicen32", summary.devicen_components_pdfa2);
    list("colorants", summary.devicen_colorants);
    list("separation", summary.separation_inconsistencies);
    // A device label adds a line only when the summary holds one, and the line carries the text
    // recorded for that space, such as "page 1/DeviceRGB", so cases without a device space use
    // expect no such line.
    if (summary.first_device_gray) lines.push_back("gray: " + *summary.first_device_gray);
    if (summary.first_device_rgb) lines.push_back("rgb: " + *summary.first_device_rgb);
    if (summary.first_device_cmyk) lines.push_back("cmyk: " + *summary.first_device_cmyk);
    return lines;
}

// Runs the inspection through the page's run helper; the page entries are ignored, because
// icc_based::inspect takes only the document, the content execution summary and the limits.
Result<IccBasedSummary, PdfError> inspect_page(const InspectedPage& page) {
    return page.run<IccBasedSummary>([](const pdf_reader::Document& document, const std::vector<PageEntry>&,
                                        const ContentExecutionSummary& content, const SafetyLimits& limits) {
        return icc_based::inspect(document, content, limits);
    });
}

std::vector<std::string> lines_of(const InspectedPage& page) {
    const auto summary = inspect_page(page);
    // A failed run becomes a single line, so error cases go through the same line comparison as
    // findings, with the reader's error display text after the "error: " prefix.
    if (!summary) return {"error: " + summary.error().display()};
    return describe(summary.value());
}

// The name also serves as the test name through each suite's name generator, and page is a factory
// that is called inside the test, so each PDF is built when its test runs.
struct Case {
    const char* name;
    std::function<InspectedPage()> page;
    std::vector<std::string> expected;
};

class IccBasedInspection : public ::testing::TestWithParam<Case> {};

// An expected line ending in "*" matches any line that starts with the text before it (the
// reader's own error texts).
TEST_P(IccBasedInspection, Records) {
    const std::vector<std::string> lines = lines_of(GetParam().page());
    const std::vector<std::string>& expected = GetParam().expected;
    // Sizes are asserted fatally first, so the loop below never indexes past either vector, and
    // the printed lines show what the inspection actually produced.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A trailing "*" is cut off and the rest is used as a prefix; for example, "icc1: could
        // not decode ICCBased profile stream: *" accepts any reader message after that colon.
        if (expected[i].ends_with("*")) {
            EXPECT_TRUE(lines[i].starts_with(expected[i].substr(0, expected[i].size() - 1))) << lines[i];
        } else {
            EXPECT_EQ(lines[i], expected[i]);
        }
    }
}

// Content selecting the space /CS0 of the resources for filling, then filling.
InspectedPage filling_with(const std::string& space) {
    // Selects /CS0 as the nonstroking colour space, sets a colour with three operands and fills a
    // 10 by 10 rectangle. The space is therefore both selected and painted with. Its text goes
    // straight into the page's /ColorSpace resources, either inline or as a reference such as "21
    // 0 R".
    return InspectedPage("/CS0 cs 0 0 0 sc 0 0 10 10 re f", "<< /ColorSpace << /CS0 " + space + " >> >>");
}

// Real profiles are read from fixture files at static initialisation; the cases that use them
// unaltered expect no findings from them.
const std::string rgb_profile = fixture_bytes("icc/rgb.icc");
// An exponential tint transform with one input and one output, since C0 and C1 each hold one
// value.
std::string function_body() { return "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >>"; }
const std::string gray_profile = fixture_bytes("icc/gray.icc");
// Three bytes of 0x80 fill the single pixel of a 1 by 1 image with three 8-bit components, as a
// DeviceRGB or /N 3 ICCBased image needs.
const std::string image_data(3, '\x80');

// Draws XObject /Im1, stored as object 10, scaled to 10 by 10 inside q/Q. image_entries completes
// the image dictionary, usually with /ColorSpace, and resources adds entries beside /XObject in
// the page resources, such as /ColorSpace with Default spaces.
InspectedPage image_page(const std::string& image_entries, const std::string& resources = "") {
    return InspectedPage("q 10 0 0 10 0 0 cm /Im1 Do Q", "<< /XObject << /Im1 10 0 R >> " + resources + " >>")
        .stream(10, "/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 " + image_entries,
                image_data);
}

// Profile header cases. The expected lines show that a version 4 profile is flagged only for
// PDF/A-1 (icc1), while a version 5 profile and a link class are flagged for both. They also show
// that a /N that disagrees with the header's data colour space, or is missing, is listed under n
// with object 10.
INSTANTIATE_TEST_SUITE_P(
    Profiles, IccBasedInspection,
    ::testing::Values(
        Case{"RealRgbProfile", [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3", rgb_profile); }, {}},
        Case{"RealGrayProfile", [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 1", gray_profile); },
             {}},
        Case{"ScannerVersion4",
             [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3", icc_header("scnr", "RGB ", 4, 2)); },
             {R"(icc1: ICCBased profile has class "scnr", colour space "RGB ", and version 4.2 @10)"}},
        Case{"Version5",
             [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 1", icc_header("mntr", "GRAY", 5, 0)); },
             {R"(icc1: ICCBased profile has class "mntr", colour space "GRAY", and version 5.0 @10)",
              R"(icc2: ICCBased profile has class "mntr", colour space "GRAY", and version 5.0 @10)"}},
        Case{"OutputClassAndOddSpace",
             [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3", icc_header("link", "XYZ ", 2, 1)); },
             {R"(icc1: ICCBased profile has class "link", colour space "XYZ ", and version 2.1 @10)",
              R"(icc2: ICCBased profile has class "link", colour space "XYZ ", and version 2.1 @10)",
              R"(n: ICCBased profile has /N 3 and data colour space "XYZ ")" " @10"}},
        Case{"ComponentsDisagree", [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 4", rgb_profile); },
             {R"(n: ICCBased profile has /N 4 and data colour space "RGB ")" " @10"}},
        Case{"MissingN", [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "", gray_profile); },
             {R"(n: ICCBased profile has no integer /N for data colour space "GRAY")" " @10"}},
        Case{"LabProfile",
             [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3", icc_header("spac", "Lab ", 2, 0)); },
             {}},
        Case{"TooShort", [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3", "short"); },
             {"icc1: ICCBased profile is shorter than the 20-byte header prefix required by this check @10",
              "n: ICCBased profile is too short to determine its data colour space @10"}},
        Case{"Undecodable",
             [] { return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3 /Filter /FlateDecode", "not zlib"); },
             {"icc1: could not decode ICCBased profile stream: *",
              "n: could not decode the ICCBased profile colour space @10"}},
        Case{"BaseOfIndexedAndAlternateOfSeparation",
             [] {
                 // The ICCBased profile sits two levels deep, as the Separation's alternate inside
                 // the Indexed base, and is still examined; object 11 has three outputs to match
                 // the RGB alternate.
                 return filling_with("[/Indexed [/Separation /Spot [/ICCBased 10 0 R] 11 0 R] 0 <00>]")
                     .stream(10, "/N 3", icc_header("scnr", "RGB ", 4, 0))
                     .object(11, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0] /C1 [1 1 1] /N 1 >>");
             },
             {R"(icc1: ICCBased profile has class "scnr", colour space "RGB ", and version 4.0 @10)"}},
        Case{"OneProfileSelectedTwiceIsExaminedOnce",
             [] {
                 // /A is selected for filling and /B for stroking, and both name object 10; only
                 // one n line is expected, so a profile reached twice yields its finding once.
                 return InspectedPage("/A cs 0 0 10 10 re f /B CS 0 0 10 10 re S",
                                      "<< /ColorSpace << /A [/ICCBased 10 0 R] /B [/ICCBased 10 0 R] >> >>")
                     .stream(10, "/N 4", rgb_profile);
             },
             {R"(n: ICCBased profile has /N 4 and data colour space "RGB ")" " @10"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Device colour space cases. Each case shows how a DeviceGray, DeviceRGB or DeviceCMYK use is
// labelled: by operator, by cs, by XObject, as an inline image, as an alternate or base, as a page
// /Group, or as the initial DeviceGray before any colour is set. A matching Default space in the
// resources removes the label, except for a transparency group's /CS.
INSTANTIATE_TEST_SUITE_P(
    DeviceSpaces, IccBasedInspection,
    ::testing::Values(
        Case{"FillOperator", [] { return InspectedPage("0 0 1 rg 0 0 10 10 re f"); }, {"rgb: page 1/DeviceRGB"}},
        Case{"StrokeCmykAndGray", [] { return InspectedPage("0 G 0 0 0 1 K 0 0 10 10 re S"); },
             {"gray: page 1/DeviceGray", "cmyk: page 1/DeviceCMYK"}},
        Case{"InitialColour", [] { return InspectedPage("0 0 10 10 re f 0 g"); },
             {"gray: content default DeviceGray"}},
        Case{"DefaultSpaceForOperator",
             [] { return InspectedPage("0 0 1 rg 0 0 10 10 re f", "<< /ColorSpace << /DefaultRGB [/ICCBased 10 0 R] >> >>")
                      .stream(10, "/N 3", rgb_profile); },
             {}},
        // Default spaces stand in for every selection of a device space, not only g, rg and k.
        Case{"DefaultSpaceForColourSpaceOperator",
             [] { return InspectedPage("/DeviceRGB cs 0 0 1 sc 0 0 10 10 re f",
                                       "<< /ColorSpace << /DefaultRGB [/ICCBased 10 0 R] >> >>")
                      .stream(10, "/N 3", rgb_profile); },
             {}},
        Case{"DeviceSpaceOperatorWithoutDefault", [] { return InspectedPage("/DeviceRGB cs 0 0 1 sc 0 0 10 10 re f"); },
             {"rgb: page 1/cs"}},
        Case{"DefaultSpaceForImage",
             [] { return image_page("/ColorSpace /DeviceRGB", "/ColorSpace << /DefaultRGB [/ICCBased 11 0 R] >>")
                      .stream(11, "/N 3", rgb_profile); },
             {}},
        Case{"ImageWithoutDefault", [] { return image_page("/ColorSpace /DeviceRGB"); },
             {"rgb: page 1/XObject /Im1"}},
        Case{"DefaultSpaceForInlineImage",
             [] { return InspectedPage("BI /W 1 /H 1 /BPC 8 /CS /G ID \x80 EI",
                                       "<< /ColorSpace << /DefaultGray [/ICCBased 10 0 R] >> >>")
                      .stream(10, "/N 1", gray_profile); },
             {}},
        Case{"InlineImageWithoutDefault", [] { return InspectedPage("BI /W 1 /H 1 /BPC 8 /CS /G ID \x80 EI"); },
             {"gray: page 1/inline image"}},
        Case{"DefaultSpaceThroughResourceName",
             [] { return filling_with("/DeviceCMYK").object(
                      3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R /Resources << "
                         "/ColorSpace << /CS0 /DeviceCMYK /DefaultCMYK 10 0 R >> >> >>")
                      .object(10, "[/ICCBased 11 0 R]").stream(11, "/N 4", icc_header("prtr", "CMYK", 2, 1)); },
             {}},
        // A soft mask is no painting: its DeviceGray needs no output intent.
        Case{"SoftMaskImageDoesNotPaint",
             [] { return image_page("/ColorSpace [/ICCBased 11 0 R] /SMask 12 0 R")
                      .stream(11, "/N 3", rgb_profile)
                      .stream(12, "/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                                  "/ColorSpace /DeviceGray",
                              "\x80"); },
             {}},
        Case{"SoftMaskImageDrawnItselfPaints",
             [] { return InspectedPage("/Im1 Do /Im2 Do", "<< /XObject << /Im1 10 0 R /Im2 12 0 R >> >>")
                      .stream(10, "/Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                                  "/ColorSpace [/ICCBased 11 0 R] /SMask 12 0 R",
                              image_data)
                      .stream(11, "/N 3", rgb_profile)
                      .stream(12, "/Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray",
                              "\x80"); },
             {"gray: page 1/XObject /Im2"}},
        // The base of a Pattern space colours uncoloured patterns.
        Case{"PatternBase", [] { return filling_with("[/Pattern /DeviceRGB]"); }, {"rgb: page 1/cs/alternate or base"}},
        Case{"IndexedBase", [] { return filling_with("[/Indexed /DeviceCMYK 0 <00000000>]"); },
             {"cmyk: page 1/cs/alternate or base"}},
        Case{"PatternBaseWithDefault",
             [] { return filling_with("[/Pattern /DeviceRGB] /DefaultRGB [/ICCBased 10 0 R]").stream(10, "/N 3", rgb_profile); },
             {}},
        Case{"IndexedBaseWithDefault",
             [] { return filling_with("[/Indexed /DeviceGray 0 <00>] /DefaultGray [/ICCBased 10 0 R]")
                      .stream(10, "/N 1", gray_profile); },
             {}},
        Case{"SeparationAlternate", [] { return filling_with("[/Separation /Gold /DeviceCMYK 10 0 R]")
                                             .object(10, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] "
                                                         "/C1 [0 0 1 0] /N 1 >>"); },
             {"cmyk: page 1/cs/alternate or base"}},
        Case{"GroupSpaceIsNotRemapped",
             [] { return InspectedPage("0 0 10 10 re n", "<< /ColorSpace << /DefaultRGB [/ICCBased 10 0 R] >> >>")
                      .page_entries("/Group << /S /Transparency /CS /DeviceRGB >>")
                      .stream(10, "/N 3", rgb_profile); },
             {"rgb: page 1/Group"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A DeviceN space of these colorants with a CMYK alternate, and `attributes` after its tint transform.
std::string devicen(const std::string& colorants, const std::string& attributes = "") {
    // Tint transform object 20 must be added by the caller; devicen_page adds one with four
    // outputs to match DeviceCMYK.
    return "[/DeviceN [" + colorants + "] /DeviceCMYK 20 0 R " + attributes + "]";
}

// The page selects the DeviceN space object 21, which the object walk finds as well.
InspectedPage devicen_page(const std::string& space) {
    // Because the space is referred to indirectly as object 21, each DeviceN finding appears
    // twice: once as "page 1/cs" and once from the object walk with "@21". The CMYK alternate also
    // gives every case a cmyk line.
    return filling_with("21 0 R")
        .object(20, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0 1 0] /N 1 >>")
        .object(21, space);
}

// Repeats the single name "/Cyan " count times, so names(9) gives nine components that all share
// one name; names(8) raises no count finding, while names(9) does.
std::string names(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "/Cyan ";
    return text;
}

// DeviceN cases. Nine components are flagged only in devicen8, while 33 are flagged in both
// devicen8 and devicen32. Spot colorants, /None included, need a /Colorants entry that names them.
INSTANTIATE_TEST_SUITE_P(
    DeviceN, IccBasedInspection,
    ::testing::Values(
        Case{"EightProcessColorants", [] { return devicen_page(devicen(names(8))); },
             {"cmyk: page 1/cs/alternate or base"}},
        Case{"NineColorants", [] { return devicen_page(devicen(names(9))); },
             {"devicen8: page 1/cs uses a DeviceN colour space with 9 components",
              "devicen8: an object uses a DeviceN colour space with 9 components @21", "cmyk: page 1/cs/alternate or base"}},
        Case{"ThirtyThreeColorants", [] { return devicen_page(devicen(names(33))); },
             {"devicen8: page 1/cs uses a DeviceN colour space with 33 components",
              "devicen8: an object uses a DeviceN colour space with 33 components @21",
              "devicen32: page 1/cs uses a DeviceN colour space with 33 components",
              "devicen32: an object uses a DeviceN colour space with 33 components @21",
              "cmyk: page 1/cs/alternate or base"}},
        Case{"SpotWithoutColorants", [] { return devicen_page(devicen("/Spot1 /Cyan")); },
             {"colorants: page 1/cs uses a spot colour without a matching DeviceN /Colorants entry",
              "colorants: a DeviceN colour space has a spot colour without a matching /Colorants entry @21", "cmyk: page 1/cs/alternate or base"}},
        Case{"SpotWithColorants",
             [] { return devicen_page(devicen("/Spot1 /Cyan", "<< /Colorants << /Spot1 [/Separation /Spot1 "
                                                              "/DeviceCMYK 20 0 R] >> >>")); },
             {"cmyk: page 1/cs/alternate or base"}},
        Case{"NoneIsNoProcessColorant", [] { return devicen_page(devicen("/None")); },
             {"colorants: page 1/cs uses a spot colour without a matching DeviceN /Colorants entry",
              "colorants: a DeviceN colour space has a spot colour without a matching /Colorants entry @21", "cmyk: page 1/cs/alternate or base"}},
        // Unused DeviceN arrays are found among the objects, with the id of the object holding them.
        Case{"UnusedDeviceNObject",
             [] { return InspectedPage("").object(10, "<< /CS " + devicen("/Spot1 " + names(8)) + " >>").object(
                      20, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0 1 0] /N 1 >>"); },
             {"devicen8: an object uses a DeviceN colour space with 9 components @10",
              "colorants: a DeviceN colour space has a spot colour without a matching /Colorants entry @10"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A sampled function with one input, two samples (/Size [2]) and four outputs (four /Range pairs)
// at 8 bits each, so its data is 2 × 4 = 8 bytes.
const std::string tint_function = "/FunctionType 0 /Domain [0 1] /Range [0 1 0 1 0 1 0 1] /Size [2] /BitsPerSample 8";
// The length 8 is given explicitly because the samples begin with NUL bytes, which would end a
// plain C string at once and leave it empty.
const std::string tint_samples("\x00\x00\x00\x00\x10\x20\x30\x40", 8);

// Two Separations /Gold on one page, with the tint transforms 10 and 11.
InspectedPage two_golds(const std::string& first_alternate = "/DeviceCMYK",
                        const std::string& second_alternate = "/DeviceCMYK") {
    // /A and /B each fill once with /Gold at tint 1. Object 10 is stored here with tint_samples,
    // and each case adds object 11 itself, so its bytes, its filter or the second alternate
    // decides whether the two Separations agree.
    return InspectedPage("/A cs 1 sc 0 0 10 10 re f /B cs 1 sc 0 0 10 10 re f",
                         "<< /ColorSpace << /A [/Separation /Gold " + first_alternate + " 10 0 R] /B [/Separation /Gold " +
                             second_alternate + " 11 0 R] >> >>")
        .stream(10, tint_function, tint_samples);
}

// Zlib-compresses data at best compression for /FlateDecode streams. compressBound gives the
// largest possible output size, compress2 lowers size to the bytes actually written, and the
// resize trims the rest.
std::string deflated(const std::string& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
              static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

// Separation consistency cases. Two uses of one colorant must share the alternate space and the
// decoded tint transform. One differing sample byte, a different alternate or an undecodable copy
// each add a separation line, while a compressed copy of the same samples does not, and the run
// continues in every case.
INSTANTIATE_TEST_SUITE_P(
    Separations, IccBasedInspection,
    ::testing::Values(
        Case{"SameTintTransform", [] { return two_golds().stream(11, tint_function, tint_samples); },
             {"cmyk: page 1/cs/alternate or base"}},
        Case{"OneSampleDiffers",
             [] { return two_golds().stream(11, tint_function, std::string("\x00\x00\x00\x00\x10\x20\x30\x41", 8)); },
             {"separation: Separation /Gold has inconsistent alternate space or tint transform",
              "cmyk: page 1/cs/alternate or base"}},
        Case{"OtherAlternate", [] { return two_golds("/DeviceCMYK", "/DeviceRGB").stream(11, tint_function, tint_samples); },
             {"separation: Separation /Gold has inconsistent alternate space or tint transform",
              "rgb: page 1/cs/alternate or base", "cmyk: page 1/cs/alternate or base"}},
        // A compressed and an uncompressed copy of one function are one tint transform.
        Case{"CompressedCopy",
             [] { return two_golds().stream(11, tint_function + " /Filter /FlateDecode", deflated(tint_samples)); },
             {"cmyk: page 1/cs/alternate or base"}},
        // A copy that cannot be decoded is no proof of sameness, but no reason to end the run.
        Case{"UndecodableCopy",
             [] { return two_golds().stream(11, tint_function + " /Filter /FlateDecode", "not zlib"); },
             {"separation: Separation /Gold has inconsistent alternate space or tint transform",
              "cmyk: page 1/cs/alternate or base"}},
        Case{"NamesDecodedAsText",
             [] { return InspectedPage("/A cs 1 sc 0 0 10 10 re f /B cs 1 sc 0 0 10 10 re f",
                                       "<< /ColorSpace << /A [/Separation /#C3#A9 /DeviceGray 10 0 R] "
                                       "/B [/Separation /#C3#A9 /DeviceRGB 10 0 R] >> >>")
                      .stream(10, tint_function, tint_samples); },
             {"separation: Separation /\xC3\x83\xC2\xA9 has inconsistent alternate space or tint transform",
              "gray: page 1/cs/alternate or base", "rgb: page 1/cs/alternate or base"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid

namespace zezav_ivoridovid {
namespace {

// Inputs built to strain the reader. The two reference cycles and the over-long profile end the
// whole run with an error line, while the altered header field and the 100000 colorants still give
// ordinary findings.
INSTANTIATE_TEST_SUITE_P(
    HostileInput, IccBasedInspection,
    ::testing::Values(
        // The size a header claims is not read: only the first 20 bytes are.
        Case{"ProfileLyingAboutItsSize",
             [] {
                 // Overwrites only the first four bytes, leaving the class, colour space and
                 // version as icc_header set them.
                 std::string profile = icc_header("mntr", "RGB ", 2, 1);
                 profile.replace(0, 4, "\xFF\xFF\xFF\xFF");
                 return filling_with("[/ICCBased 10 0 R]").stream(10, "/N 3", profile);
             },
             {}},
        Case{"ProfileBeyondTheDecodedSizeLimit",
             [] {
                 // The limit of 100 decoded bytes is below the fixture profile's size, as the
                 // expected error shows, and crossing it fails the run rather than adding a
                 // finding.
                 return filling_with("[/ICCBased 10 0 R]")
                     .stream(10, "/N 3", rgb_profile)
                     .limits(SafetyLimits{.max_decoded_stream_size = 100});
             },
             {"error: ICC profile stream exceeds the decoded-size limit: ICCBased profile: *"}},
        Case{"IndexedSpaceThatIsItsOwnBase", [] { return filling_with("10 0 R").object(10, "[/Indexed 10 0 R 0 <00>]"); },
             {"error: reference chain exceeds the configured depth of 256"}},
        Case{"SeparationAlternateCycle",
             [] { return filling_with("10 0 R").object(10, "[/Separation /Gold 10 0 R 11 0 R]").object(11, function_body()); },
             {"error: reference chain exceeds the configured depth of 256"}},
        Case{"HundredThousandColorants",
             [] {
                 // One hundred thousand distinct spot names, /S0 to /S99999, with no /Colorants
                 // entry, so every DeviceN list gets its lines and the full count appears in them.
                 std::string colorants;
                 for (int i = 0; i < 100000; ++i) colorants += "/S" + std::to_string(i) + " ";
                 return devicen_page(devicen(colorants));
             },
             {"devicen8: page 1/cs uses a DeviceN colour space with 100000 components",
              "devicen8: an object uses a DeviceN colour space with 100000 components @21",
              "devicen32: page 1/cs uses a DeviceN colour space with 100000 components",
              "devicen32: an object uses a DeviceN colour space with 100000 components @21",
              "colorants: page 1/cs uses a spot colour without a matching DeviceN /Colorants entry",
              "colorants: a DeviceN colour space has a spot colour without a matching /Colorants entry @21",
              "cmyk: page 1/cs/alternate or base"}},
        // The colorant name is text: a UTF-16 name and its PDFDocEncoding spelling are one colorant.
        Case{"SeparationNameInUtf16",
             [] { return InspectedPage("/A cs 1 sc 0 0 10 10 re f /B cs 1 sc 0 0 10 10 re f",
                                       "<< /ColorSpace << /A [/Separation /#FE#FF#00G#00o#00l#00d /DeviceGray 10 0 R] "
                                       "/B [/Separation /Gold /DeviceRGB 10 0 R] >> >>")
                      .stream(10, tint_function, tint_samples); },
             {"separation: Separation /Gold has inconsistent alternate space or tint transform",
              "gray: page 1/cs/alternate or base", "rgb: page 1/cs/alternate or base"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
