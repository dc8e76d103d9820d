// Reads arbitrary bytes as an ICC profile and as colour-space objects: the first 128 bytes (or
// fewer) are the data of the ICCBased profile stream 10, the rest is the text of object 11, which
// the page selects as a colour space, draws as an image's /ColorSpace and is free to refer to the
// profile, the tint function 12 and itself. Content execution and the colour-space and graphics
// inspections then run over the page under small limits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zezav_ivoridovid/content/execute_content.hpp"
#include "zezav_ivoridovid/graphics/graphics_inspection.hpp"
#include "zezav_ivoridovid/icc_based/icc_based_inspection.hpp"
#include "zezav_ivoridovid/model/document.hpp"

using namespace zezav_ivoridovid;

namespace {

// The profile is at most this many leading input bytes. A shorter input gives a shorter profile
// and empty colour-space text.
constexpr std::size_t profile_size = 128;

// /Length is the exact byte count of data, so the stream reads back as given; for example, entries
// "/N 4" with 3 data bytes give "<< /N 4 /Length 3 >>".
std::string stream_object(std::string_view entries, std::string_view data) {
    return "<< " + std::string(entries) + " /Length " + std::to_string(data.size()) + " >>\nstream\n" +
           std::string(data) + "\nendstream";
}

std::string document_around(std::string_view profile, std::string_view space) {
    // The content sets CS0 (object 11) as fill and stroke space, paints pattern P0 whose shading
    // uses object 11, draws Im0 (object 13), sets CS1 (ICCBased over object 10), applies G0 and
    // shows an inline image in CS0, so each colour-space path meets the fuzzed text.
    const std::string content = "/CS0 cs 0 sc 0 0 1 1 re f /CS0 CS /P0 SCN 0 0 m S /Im0 Do /CS1 cs f /G0 gs "
                                "BI /W 1 /H 1 /BPC 8 /CS /CS0 ID x EI";
    // The object numbers must ascend, because the xref loop below matches them in order through
    // `next`. The gaps at 5 to 9 become free entries.
    const std::vector<std::pair<int, std::string>> bodies = {
        {1, "<< /Type /Catalog /Pages 2 0 R >>"},
        {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
        {3, "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Group << /S /Transparency /CS 11 0 R >> /Resources << "
            "/ColorSpace << /CS0 11 0 R /CS1 [/ICCBased 10 0 R] /DefaultRGB 11 0 R >> /XObject << /Im0 13 0 R >> "
            "/Pattern << /P0 << /PatternType 2 /Shading << /ShadingType 2 /ColorSpace 11 0 R >> >> >> "
            "/ExtGState << /G0 << /BM [/Multiply 11 0 R] /HT 11 0 R /SMask 11 0 R >> >> >> >>"},
        {4, stream_object("", content)},
        {10, stream_object("/N 4 /Alternate 11 0 R", profile)},
        {11, std::string(space)},
        {12, "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >>"},
        {13, stream_object("/Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace 11 0 R /SMask 13 0 R",
                           "x")},
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::pair<int, std::size_t>> offsets;
    for (const auto& [number, body] : bodies) {
        // The offset is taken before the "N 0 obj" header is appended, which is the position an
        // xref entry must hold.
        offsets.emplace_back(number, pdf.size());
        pdf += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    // The last object is 13, so /Size is 14 and the table covers objects 0 to 13.
    const int size = offsets.back().first + 1;
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(size) + "\n";
    std::size_t next = 0;
    for (int number = 0; number < size; ++number) {
        // Each entry is exactly 20 bytes (10 digits, space, 5 digits, space, a letter, CR, LF),
        // plus the terminator.
        char entry[21];
        if (next < offsets.size() && offsets[next].first == number) {
            std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[next++].second);
        } else {
            // Object 0 and the missing numbers get free entries with generation 65535.
            std::snprintf(entry, sizeof entry, "%010u 65535 f\r\n", 0u);
        }
        pdf += entry;
    }
    // startxref points at the "xref" keyword, whose offset was recorded before the table was
    // written.
    pdf += "trailer\n<< /Size " + std::to_string(size) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
    return pdf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view profile = input.substr(0, profile_size);
    // substr with a start past the end would throw, so inputs of up to 128 bytes get an empty
    // colour-space text instead.
    const std::string_view space = input.size() > profile_size ? input.substr(profile_size) : std::string_view();
    // The header checks run on the raw profile bytes whether or not the document loads; only a
    // crash matters, so the answers are discarded.
    if (const auto header = IccHeader::parse(profile)) {
        (void)header->conforms_to_pdfa_1_input_profile();
        (void)header->conforms_to_pdfa_2_input_profile();
    }
    auto loaded = pdf_reader::Document::load(document_around(profile, space));
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    if (document == nullptr) return 0;
    SafetyLimits limits;
    // The depth bound stops the chains of self-references that object 11 may form, such as a
    // colour space naming itself.
    limits.max_reference_depth = 64;
    // 1 << 20 is 1 MiB per decoded stream, and 4 << 20 is 4 MiB of decoded content in total.
    limits.max_decoded_stream_size = 1 << 20;
    limits.max_total_decoded_content_size = 4 << 20;
    const std::vector<PageEntry> pages = {PageEntry{PdfObjectId{3, 0}}};
    auto content = execute_content(*document, pages, {}, limits);
    // Both inspections need the execution result, so they are skipped when execution fails.
    if (!content) return 0;
    (void)icc_based::inspect(*document, content.value(), limits);
    (void)graphics::inspect(*document, pages, content.value(), limits);
    return 0;
}
