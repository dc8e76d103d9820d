// Executes arbitrary content bytes as the content of a page, of a form it draws, of a tiling
// pattern it paints and of a Type 3 glyph procedure it shows, under small limits so that deep
// nesting and large decoded sizes end in their errors quickly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zezav_ivoridovid/content/execute_content.hpp"

using namespace zezav_ivoridovid;

namespace {

// Object numbers are list index plus one, so the order of the bodies must match the references: 3
// is the page, 4 the resources, 5 the content, 6 the form, 8 the Type 3 font, 10 the tiling
// pattern and 12 a glyph procedure.
std::string document_around(std::string_view content) {
    // One tail carries the fuzzed bytes with an exact /Length into objects 5, 6, 10 and 12.
    const std::string stream_tail = " /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                                    std::string(content) + "\nendstream";
    // The Type 3 font and the tiling pattern take object 4 as their resources, so names used by
    // the fuzzed content resolve inside those nested streams as well.
    const std::vector<std::string> bodies = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /Resources 4 0 R /Contents 5 0 R /Annots [<< /Subtype /Square /AP << /N 6 0 R"
        " /D << /On 6 0 R /Off 5 0 R >> >> >>] >>",
        "<< /Font << /F1 7 0 R /T3 8 0 R >> /XObject << /Fm0 6 0 R /Im0 9 0 R >> /Pattern << /P0 10 0 R"
        " /P1 << /PatternType 2 /Shading << /ShadingType 2 /ColorSpace /DeviceRGB >> >> >> /ExtGState << /G0"
        " << /ca 0.5 /op true /OPM 1 >> >> /ColorSpace << /C0 [/ICCBased 11 0 R] >> /Properties << /P << /MCID 1"
        " /Lang (en) >> >> /Shading << /S0 << /ShadingType 2 /ColorSpace /DeviceGray >> >> >>",
        "<<" + stream_tail,
        "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Group << /S /Transparency /CS /DeviceRGB >>" + stream_tail,
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Type /Font /Subtype /Type3 /Encoding << /Differences [0 /a /b] >> /CharProcs << /a 12 0 R /b 6 0 R >>"
        " /Resources 4 0 R >>",
        "<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8"
        " /SMask 9 0 R /Alternates [<< /Image 9 0 R >>] /Length 1 >>\nstream\nx\nendstream",
        "<< /PatternType 1 /Resources 4 0 R" + stream_tail,
        "<< /N 4 /Length 1 >>\nstream\nx\nendstream",
        "<<" + stream_tail,
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        offsets.push_back(pdf.size());
        // Objects are written in list order, numbered 1 to 12.
        pdf += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Object 0 is the free head of the table; the rest follow in order, and /Size is 13.
    pdf += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f\r\n";
    for (std::size_t offset : offsets) {
        char entry[21];
        // Each entry is exactly 20 bytes: a 10-digit offset, generation 00000, "n" and CR LF.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(bodies.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The whole input becomes the content, with no size check; only the limits below bound the
    // decoding work.
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    auto loaded = pdf_reader::Document::load(document_around(content));
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    if (document == nullptr) return 0;
    SafetyLimits limits;
    // A depth of 64 ends deep nesting, such as the form drawing itself, quickly.
    limits.max_reference_depth = 64;
    limits.max_decoded_stream_size = 1 << 20;
    limits.max_total_decoded_content_size = 4 << 20;
    // The mark names page 3 0 and the value 1, the same number as the /MCID of property list /P in
    // object 4.
    const std::set<LanguageMark> marks = {LanguageMark{PdfObjectId{3, 0}, 1}};
    (void)execute_content(*document, {PageEntry{PdfObjectId{3, 0}}}, marks, limits);
    return 0;
}
