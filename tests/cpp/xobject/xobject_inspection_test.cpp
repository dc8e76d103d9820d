/*
 * Exercises the XObject inspection on small one-page PDFs built in memory. Page content runs
 * through execute_content, and its result goes to xobject::inspect, exactly as inspect_document
 * wires them. Each case names one list of XObjectSummary and the "message @n" lines expected in
 * it, where n is the number of the offending object. The helpers build image and form streams,
 * hex-encode and Flate-compress data, and reuse a two-channel JPEG 2000 file, so filter chains,
 * references, masks, alternates and appearance streams can each be varied alone. Separate tests
 * show that the decoded-size limit and undecodable filters end the whole run with an error instead
 * of a finding.
 */
#include "zezav_ivoridovid/xobject/xobject_inspection.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "tests/cpp/support/jpeg2000_bytes.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"
#include "zezav_ivoridovid/content/execute_content.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;
using Case = ListCase<XObjectSummary>;

// Content execution runs first so that the inspection sees which XObjects the pages actually draw.
// If it fails, its error is returned unchanged and the inspection is skipped.
Result<XObjectSummary, PdfError> inspect_document(const Objects& objects, const SafetyLimits& limits = {}) {
    return inspect_pages<XObjectSummary>(
        objects, limits,
        [](const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
           const SafetyLimits& run_limits) -> Result<XObjectSummary, PdfError> {
            auto content = execute_content(document, pages, {}, run_limits);
            if (!content) return std::move(content).error();
            // The same limits are passed on, so decoding image data here is bounded like content
            // streams.
            return xobject::inspect(document, content.value(), run_limits);
        });
}

// A page drawing object 10 as /X, with `more` objects (10 and whatever it refers to).
Objects drawing(const std::string& content, const Objects& more) {
    // Object 4 is the content stream, and /X and /Y name objects 10 and 11, which each case
    // supplies through more.
    return with(one_page("", "/Resources << /XObject << /X 10 0 R /Y 11 0 R >> >> /Contents 4 0 R"),
                with({{4, stream_body("", content)}}, more));
}
// Draws /X once, which is the usual way a case puts object 10 in front of the inspection.
Objects drawn(const Objects& more) { return drawing("/X Do", more); }

// A 1 × 1 DeviceGray image. The default data of two zero bytes covers one sample at up to 16 bits
// per component. The entries argument adds the keys under test.
std::string image(const std::string& entries, const std::string& data = std::string(2, '\0')) {
    return stream_body("/Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray " + entries, data);
}
// A form XObject with a unit /BBox and an empty stream. The entries argument adds the keys under
// test.
std::string form(const std::string& entries) {
    return stream_body("/Type /XObject /Subtype /Form /BBox [0 0 1 1] " + entries, "");
}

// Encodes data for ASCIIHexDecode. Each byte becomes two uppercase digits, high nibble first, so
// the bytes 0x0A 0xFF give "0AFF>". The closing '>' is the end-of-data marker.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text + ">";
}

// Produces zlib data for the FlateDecode case. The buffer starts at compressBound's worst-case
// size, compress writes the real length back into size, and the resize trims the rest.
std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

// Shared by the channel, limit and filter tests. Its ihdr box declares the two components that the
// channel rule reports.
const std::string two_channels = jp2_file(ihdr_box(2, 7));

// Every case runs with default SafetyLimits.
void check(const std::vector<Case>& cases) {
    expect_lists<XObjectSummary>(cases, [](const Objects& objects) { return inspect_document(objects); });
}

// /BitsPerComponent is followed through a reference but ignored when it is not an integer. Image
// masks skip the component test and count as masks only when reached through /Mask. /OPI null
// counts as absent. Images under /Alternates and /SMask are inspected too. An undrawn image is
// never examined, and one drawn twice is listed once.
TEST(XObjectInspection, Images) {
    check({
        {"bpc 16", drawn({{10, image("/BitsPerComponent 16")}}), &XObjectSummary::image_bpc_pdfa1,
         {"image dictionary has /BitsPerComponent 16 @10"}},
        {"bpc 16 under the later profiles", drawn({{10, image("/BitsPerComponent 16")}}),
         &XObjectSummary::image_bpc_pdfa2, {}},
        {"bpc 3", drawn({{10, image("/BitsPerComponent 3")}}), &XObjectSummary::image_bpc_pdfa2,
         {"image dictionary has /BitsPerComponent 3 @10"}},
        {"bpc through a reference", drawn({{10, image("/BitsPerComponent 12 0 R")}, {12, "5"}}),
         &XObjectSummary::image_bpc_pdfa1, {"image dictionary has /BitsPerComponent 5 @10"}},
        {"bpc not an integer", drawn({{10, image("/BitsPerComponent /Eight")}}), &XObjectSummary::image_bpc_pdfa1, {}},
        {"image mask skips the component test", drawn({{10, image("/ImageMask true /BitsPerComponent 2")}}),
         &XObjectSummary::image_bpc_pdfa1, {}},
        {"drawn image mask is no mask use", drawn({{10, image("/ImageMask true /BitsPerComponent 2")}}),
         &XObjectSummary::image_mask_bpc, {}},
        {"image used as /Mask", drawn({{10, image("/BitsPerComponent 8 /Mask 12 0 R")},
                                       {12, image("/ImageMask true /BitsPerComponent 2")}}),
         &XObjectSummary::image_mask_bpc, {"image mask dictionary has /BitsPerComponent 2 @12"}},
        {"a mask gets no component test", drawn({{10, image("/BitsPerComponent 8 /Mask 12 0 R")},
                                                 {12, image("/BitsPerComponent 3")}}),
         &XObjectSummary::image_bpc_pdfa1, {}},
        {"interpolate as a name", drawn({{10, image("/Interpolate /Yes")}}), &XObjectSummary::image_interpolate,
         {"image dictionary /Interpolate is not false @10"}},
        {"interpolate true", drawn({{10, image("/Interpolate true")}}), &XObjectSummary::image_interpolate,
         {"image dictionary /Interpolate is not false @10"}},
        {"interpolate false", drawn({{10, image("/Interpolate false")}}), &XObjectSummary::image_interpolate, {}},
        {"interpolate through a reference to false", drawn({{10, image("/Interpolate 12 0 R")}, {12, "false"}}),
         &XObjectSummary::image_interpolate, {}},
        {"OPI", drawn({{10, image("/OPI << >>")}}), &XObjectSummary::image_opi, {"image dictionary contains /OPI @10"}},
        {"OPI null", drawn({{10, image("/OPI null")}}), &XObjectSummary::image_opi, {}},
        {"alternates", drawn({{10, image("/Alternates []")}}), &XObjectSummary::image_alternates,
         {"image dictionary contains /Alternates @10"}},
        {"alternate image", drawn({{10, image("/Alternates [<< /Image 12 0 R >>]")}, {12, image("/Interpolate true")}}),
         &XObjectSummary::image_interpolate, {"image dictionary /Interpolate is not false @12"}},
        {"soft mask", drawn({{10, image("/SMask 12 0 R")}, {12, image("/BitsPerComponent 16")}}),
         &XObjectSummary::image_bpc_pdfa1, {"image dictionary has /BitsPerComponent 16 @12"}},
        {"not drawn", drawing("", {{10, image("/BitsPerComponent 16")}}), &XObjectSummary::image_bpc_pdfa1, {}},
        {"drawn twice, examined once", drawing("/X Do /X Do", {{10, image("/Interpolate true")}}),
         &XObjectSummary::image_interpolate, {"image dictionary /Interpolate is not false @10"}},
    });
}

TEST(XObjectInspection, FormsAndPostScript) {
    // A Square annotation whose normal appearance, object 21, has /Ref but no /Type or /Subtype.
    // The case below expects it to be inspected as a form.
    const Objects square = {{20, "<< /Type /Annot /Subtype /Square /Rect [0 0 1 1] /AP << /N 21 0 R >> >>"},
                            {21, stream_body("/BBox [0 0 1 1] /Ref << /F (a.pdf) >>", "")}};
    // /PS counts only when it resolves to a stream: a string, or a reference to a missing object,
    // gives no finding. A form that is only listed in a drawn form's resources, and never drawn
    // itself, is not inspected.
    check({
        {"form OPI", drawn({{10, form("/OPI << >>")}}), &XObjectSummary::form_opi,
         {"Form dictionary contains /OPI @10"}},
        {"form PS stream", drawn({{10, form("/PS 12 0 R")}, {12, stream_body("", "0 0 moveto")}}),
         &XObjectSummary::form_postscript, {"Form dictionary contains /PS or /Subtype2 /PS @10"}},
        {"form PS not a stream", drawn({{10, form("/PS (x)")}}), &XObjectSummary::form_postscript, {}},
        {"form PS missing object", drawn({{10, form("/PS 30 0 R")}}), &XObjectSummary::form_postscript, {}},
        {"form Subtype2 PS", drawn({{10, form("/Subtype2 /PS")}}), &XObjectSummary::form_postscript,
         {"Form dictionary contains /PS or /Subtype2 /PS @10"}},
        {"form Ref", drawn({{10, form("/Ref << /F (a.pdf) >>")}}), &XObjectSummary::form_reference,
         {"Form dictionary contains /Ref @10"}},
        {"nested form", drawn({{10, form("/Resources << /XObject << /Z 12 0 R >> >>")}, {12, form("/Ref << >>")}}),
         &XObjectSummary::form_reference, {}},
        {"appearance without subtype", with(one_page("", "/Annots [20 0 R]"), square), &XObjectSummary::form_reference,
         {"Form dictionary contains /Ref @21"}},
        {"PostScript XObject", drawn({{10, stream_body("/Type /XObject /Subtype /PS", "0 0 moveto")}}),
         &XObjectSummary::xobject_postscript, {"XObject has /Subtype /PS @10"}},
        {"an image gets no form test", drawn({{10, image("/Ref << >> /OPI << >>")}}), &XObjectSummary::form_reference,
         {}},
    });
}

// Filters before /JPXDecode are undone first. ASCIIHex and Flate are decoded, but a different
// codec earlier in the chain stops the check. A /Filter given as a reference is not read as JPEG
// 2000. Depth 38 passes, while depth 39 and mixed codestream depths fail. A JPX-encoded image mask
// is skipped.
TEST(XObjectInspection, Jpeg2000Images) {
    // Each image declares 8 bits per component and takes its filter entry and raw data from the
    // case.
    const auto jpx = [](const std::string& filter, const std::string& data) {
        return drawn({{10, image("/BitsPerComponent 8 /Filter " + filter, data)}});
    };
    check({
        {"two channels", jpx("/JPXDecode", two_channels), &XObjectSummary::jpeg2000_channels,
         {"has 2 colour channels @10"}},
        {"after ASCIIHexDecode", jpx("[/AHx /JPXDecode]", hex(two_channels)), &XObjectSummary::jpeg2000_channels,
         {"has 2 colour channels @10"}},
        {"after FlateDecode", jpx("[/FlateDecode /JPXDecode]", deflated(two_channels)),
         &XObjectSummary::jpeg2000_channels, {"has 2 colour channels @10"}},
        {"stopped at another codec first", jpx("[/DCTDecode /JPXDecode]", two_channels),
         &XObjectSummary::jpeg2000_channels, {}},
        {"filter through a reference is not JPEG 2000", drawn({{10, image("/Filter 12 0 R", two_channels)},
                                                               {12, "/JPXDecode"}}),
         &XObjectSummary::jpeg2000_channels, {}},
        {"RGB", jpx("/JPXDecode", jp2_file(ihdr_box(3, 7) + colr_box(1, 0))), &XObjectSummary::jpeg2000_channels, {}},
        {"two approximations of 0", jpx("/JPXDecode", jp2_file(colr_box(1, 0) + colr_box(2, 0))),
         &XObjectSummary::jpeg2000_color_specs, {"has an invalid number of APPROX=1 colour specifications @10"}},
        {"one approximation of 1", jpx("/JPXDecode", jp2_file(colr_box(1, 1) + colr_box(2, 0))),
         &XObjectSummary::jpeg2000_color_specs, {}},
        {"method 4", jpx("/JPXDecode", jp2_file(colr_box(4, 0) + colr_box(5, 1))),
         &XObjectSummary::jpeg2000_color_method, {"has an invalid JPEG2000 colour method @10"}},
        {"CIEJab", jpx("/JPXDecode", jp2_file(colr_box(1, 0, 19))), &XObjectSummary::jpeg2000_color_space,
         {"uses enumerated colour space 19 (CIEJab) @10"}},
        {"codestream depths differ", jpx("/JPXDecode", codestream({8, 8, 16})), &XObjectSummary::jpeg2000_bit_depth,
         {"has an invalid or inconsistent bit depth @10"}},
        {"varying depths", jpx("/JPXDecode", jp2_file(ihdr_box(3, 255))), &XObjectSummary::jpeg2000_bit_depth,
         {"has an invalid or inconsistent bit depth @10"}},
        {"depth 39", jpx("/JPXDecode", codestream({39})), &XObjectSummary::jpeg2000_bit_depth,
         {"has an invalid or inconsistent bit depth @10"}},
        {"depth 38", jpx("/JPXDecode", codestream({38, 38})), &XObjectSummary::jpeg2000_bit_depth, {}},
        {"a mask is not read as JPEG 2000",
         drawn({{10, image("/Mask 12 0 R")}, {12, image("/ImageMask true /Filter /JPXDecode", two_channels)}}),
         &XObjectSummary::jpeg2000_channels, {}},
    });
}

// With the limit one byte below the size of the JP2 file, the run fails for both raw and
// hex-encoded data. A limit equal to the size succeeds, so a stream exactly at the limit is
// allowed.
TEST(XObjectInspection, Jpeg2000DataBeyondTheLimitEndsTheRun) {
    SafetyLimits limits;
    limits.max_decoded_stream_size = two_channels.size() - 1;
    for (const std::string& filter : {std::string("/JPXDecode"), std::string("[/AHx /JPXDecode]")}) {
        const std::string data = filter == "/JPXDecode" ? two_channels : hex(two_channels);
        const auto summary = inspect_document(drawn({{10, image("/Filter " + filter, data)}}), limits);
        ASSERT_FALSE(summary) << filter;
        // The error names the limit in bytes and uses the same wording as for content streams.
        EXPECT_EQ(summary.error().display(), "a content stream exceeds the decoded-size limit of " +
                                                 std::to_string(limits.max_decoded_stream_size) + " bytes");
    }
    limits.max_decoded_stream_size = two_channels.size();
    EXPECT_TRUE(inspect_document(drawn({{10, image("/Filter /JPXDecode", two_channels)}}), limits));
}

// A filter ahead of /JPXDecode that cannot be undone fails the whole inspection with a Parse
// error; the image is not just skipped.
TEST(XObjectInspection, Jpeg2000FiltersThatCannotBeUndoneEndTheRun) {
    const auto summary = inspect_document(drawn({{10, image("/Filter [/NoSuchFilter /JPXDecode]", two_channels)}}));
    ASSERT_FALSE(summary);
    EXPECT_TRUE(std::holds_alternative<PdfError::Parse>(summary.error().value)) << summary.error().display();
}

}  // namespace
}  // namespace zezav_ivoridovid
