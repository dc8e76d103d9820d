/*
 * Runs prepare_for_validation on small documents built from one_page_pdf and reads the resulting
 * DocumentFacts for metadata, output intents and fonts. Each test adds or replaces objects, builds
 * the bytes and prepares them under SafetyLimits. It then inspects the facts or the error's
 * display text. Some faults are kept as facts on a successful preparation, such as xmp_error or an
 * intent's decoding_problem. Others end preparation with an error: a decoded stream over the size
 * limit, or a reference chain deeper than the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/model/prepared_document.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::one_page_pdf;
using testing::stream_body;
using testing::TestPdf;

// A minimal XMP packet whose description carries pdfaid part and conformance attributes; it serves
// as the metadata stream's content.
const std::string packet =
    "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"1\""
    " pdfaid:conformance=\"B\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";

// The catalog gets `catalog_entries`; object 4 has `body`. The metadata facts as one line.
std::string metadata_facts(const std::string& catalog_entries, const std::string& body,
                           const SafetyLimits& limits = {}) {
    TestPdf pdf = one_page_pdf();
    // Object 4 is always written, even when the catalog does not reference it; a "null" body makes
    // it a null object.
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R " + catalog_entries + " >>").object(4, body);
    const auto prepared = prepare_for_validation(pdf.build(), limits);
    // A failed preparation returns its error text instead. That is how the last row's expected
    // introduction is matched.
    if (!prepared) return prepared.error().display();
    const DocumentFacts& facts = prepared.value().document;
    std::string text;
    // Flags are listed in this fixed order, each followed by a space, so the expected strings name
    // them in the same order with a trailing space.
    for (const auto& [flag, name] : {std::pair{facts.metadata_present, "present"}, {facts.metadata_is_stream, "stream"},
                                     {facts.metadata_type_ok, "type"}, {facts.metadata_subtype_ok, "subtype"},
                                     {facts.metadata_has_filter, "filter"}, {facts.metadata_id.has_value(), "id"},
                                     {facts.xmp.has_value(), "xmp"}})
        if (flag) text += std::string(name) + " ";
    if (facts.xmp_error) text += "error: " + *facts.xmp_error;
    return text;
}

// Without /Metadata, or with /Metadata null, no facts are set. The id is recorded whenever the
// entry is a reference, even one that does not resolve or is not a stream. Type and subtype are
// flagged only when present, yet an untyped stream still parses. The error text after the fixed
// introduction is not checked. A limit equal to the packet size passes, while a decoded stream
// over the limit ends preparation.
TEST(PrepareForValidation, MetadataFacts) {
    const std::string typed = "/Type /Metadata /Subtype /XML";
    struct Case {
        std::string name, catalog_entries, body;
        std::string expected;
        SafetyLimits limits = {};
    };
    const Case cases[] = {
        {"no metadata", "", "null", ""},
        {"null metadata", "/Metadata null", "null", ""},
        {"parsed packet", "/Metadata 4 0 R", stream_body(typed, packet), "present stream type subtype id xmp "},
        {"hexadecimal packet", "/Metadata 4 0 R", stream_body(typed + " /Filter /AHx", "3c3f78>"),
         "present stream type subtype filter id error: "},
        {"untyped stream", "/Metadata 4 0 R", stream_body("", packet), "present stream id xmp "},
        {"missing object", "/Metadata 9 0 R", "null",
         "present id error: required object has an unexpected type: Metadata reference does not resolve to an "
         "object"},
        {"not a stream", "/Metadata 4 0 R", "<< /Type /Metadata >>",
         "present id error: required object has an unexpected type: Metadata is not a stream"},
        {"undecodable", "/Metadata 4 0 R", stream_body(typed + " /Filter /FlateDecode", "not zlib"),
         "present stream type subtype filter id error: could not decode XMP stream: "},
        {"at the decoded-size limit", "/Metadata 4 0 R", stream_body(typed, packet),
         "present stream type subtype id xmp ", {.max_decoded_stream_size = packet.size()}},
        {"beyond the decoded-size limit", "/Metadata 4 0 R",
         stream_body(typed + " /Filter /ASCIIHexDecode", "414243"),
         "XMP metadata stream exceeds the decoded-size limit: ", {.max_decoded_stream_size = 2}},
    };
    for (const Case& c : cases) {
        // Each row's limits reach preparation, so the size-limit rows differ from the others only
        // there.
        const std::string facts = metadata_facts(c.catalog_entries, c.body, c.limits);
        // Reader error texts are the reader's own; only their introductions are fixed here.
        EXPECT_TRUE(facts.starts_with(c.expected)) << c.name << ": " << facts;
    }
}

std::string icc(char major, const std::string& device_class, const std::string& color_space) {
    // 8 zero bytes, the major byte, three zero bytes, class and colour space make 20 header bytes.
    // "tail" is added so the data runs past the header.
    return std::string(8, '\0') + major + std::string(3, '\0') + device_class + color_space + "tail";
}

// Used to store a profile hex-encoded behind an ASCIIHexDecode filter.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Two upper-case digits per byte, high nibble first, so byte 0x41 gives "41". Iterating as
    // unsigned char keeps bytes above 0x7F from going negative before the shift.
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

// The array has 8 elements, and each yields one intent: a reference to a dictionary (object 5), an
// integer, five direct dictionaries, and a reference to a stream (object 11). The profiles differ:
// a hex-encoded version-2 profile, a version-4 profile, bad hex digits, data too short for a
// header, and a dictionary instead of a stream.
TEST(PrepareForValidation, OutputIntentFacts) {
    TestPdf pdf = one_page_pdf();
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /OutputIntents 4 0 R >>")
        .object(4, "[5 0 R 42 << /S /GTS_PDFA1 /DestOutputProfile 6 0 R >> << /S (text) /DestOutputProfileRef << >>"
                   " /DestOutputProfile 7 0 R >> << /DestOutputProfile 8 0 R >> << /DestOutputProfile 9 0 R >>"
                   " << /DestOutputProfile 10 0 R >> 11 0 R]")
        .object(5, "<< /Type /OutputIntent /S /GTS_PDFA1 /DestOutputProfile 6 0 R >>")
        .object(6, stream_body("/N 3 /Filter /ASCIIHexDecode", hex(icc(2, "mntr", "RGB "))))
        .object(7, stream_body("/N 4", icc(4, "prtr", "CMYK")))
        .object(8, stream_body("/Filter /ASCIIHexDecode", "4X"))
        .object(9, stream_body("", "short"))
        .object(10, "<< /N 3 >>")
        .object(11, stream_body("/Filter /FlateDecode", "garbage"));
    const auto prepared = prepare_for_validation(pdf.build(), {});
    ASSERT_TRUE(prepared) << prepared.error().display();
    const OutputIntentsSummary& summary = prepared.value().document.output_intents;
    // Non-dictionary elements still count, so the size matches the array length.
    ASSERT_EQ(summary.intents.size(), 8u);

    const auto& first = summary.intents[0];
    EXPECT_TRUE(first.is_dictionary);
    EXPECT_EQ(first.subtype, "GTS_PDFA1");
    EXPECT_TRUE(first.dest_output_profile_is_stream);
    EXPECT_EQ(first.dest_output_profile_id, (PdfObjectId{6, 0}));
    ASSERT_TRUE(first.icc_header);
    EXPECT_EQ(first.icc_header->device_class, "mntr");
    // Object 6 is reached through both intent 0 and intent 2 and parses to equal headers.
    EXPECT_EQ(summary.intents[2].icc_header, first.icc_header);  // the same profile again

    EXPECT_FALSE(summary.intents[1].is_dictionary);
    // /S is present but is a string, so no subtype is recorded; only a name counts.
    EXPECT_FALSE(summary.intents[3].subtype);  // /S is a string
    EXPECT_TRUE(summary.intents[3].has_dest_output_profile_ref);
    EXPECT_EQ(summary.intents[3].icc_header->major_version, 4);
    EXPECT_EQ(summary.intents[4].decoding_problem, "invalid ASCII hexadecimal stream");
    // A five-byte profile gives no header, and it is not a decoding problem either.
    EXPECT_FALSE(summary.intents[5].icc_header);
    EXPECT_FALSE(summary.intents[5].decoding_problem);
    EXPECT_TRUE(summary.intents[6].has_dest_output_profile);
    // Object 10 is a dictionary, so the profile is present but is not a stream and has no id.
    EXPECT_FALSE(summary.intents[6].dest_output_profile_is_stream);
    EXPECT_FALSE(summary.intents[6].dest_output_profile_id);
    EXPECT_FALSE(summary.intents[7].is_dictionary);  // a stream, not a dictionary
    // The ids run parallel to the intents. An entry is empty where the intent is not a dictionary
    // or its profile is not a stream.
    const std::vector<std::optional<PdfObjectId>> ids = {
        PdfObjectId{6, 0}, std::nullopt, PdfObjectId{6, 0}, PdfObjectId{7, 0}, PdfObjectId{8, 0},
        PdfObjectId{9, 0}, std::nullopt, std::nullopt};
    EXPECT_EQ(summary.destination_profile_ids, ids);
}

// Unlike bad hex or a short profile, which stay facts, an output profile over
// max_decoded_stream_size ends preparation. Eight hex digits decode to 4 bytes against a limit of
// 3, and the decoder's message follows the introduction. An unfiltered 4-byte stream fails too,
// and only its introduction is fixed.
TEST(PrepareForValidation, OversizedOutputProfileEndsPreparation) {
    const std::pair<std::string, std::string> cases[] = {
        {stream_body("/Filter /ASCIIHexDecode", "41424344"),
         "ICC profile stream exceeds the decoded-size limit: decoded stream exceeds configured limit of 3 bytes"},
        {stream_body("", "ABCD"), "ICC profile stream exceeds the decoded-size limit: "},
    };
    for (const auto& [profile, expected] : cases) {
        TestPdf pdf = one_page_pdf();
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /OutputIntents [<< /DestOutputProfile 4 0 R >>] >>")
            .object(4, profile);
        const auto prepared = prepare_for_validation(pdf.build(), {.max_decoded_stream_size = 3});
        // "prepared" stands for success and never starts with an expected error, so a preparation
        // that succeeds fails the check.
        EXPECT_TRUE(testing::error_or(prepared, "prepared").starts_with(expected)) << testing::error_or(prepared, "");
    }
}

// Every object with /Type /Font counts, stream dictionary included: objects 4, 5, 6, 8, 9 and 10
// make 6. Only fonts 4 and 5 reach a font file stream through a dictionary descriptor. Font 9's
// /FontFile is null, and font 10's descriptor is a stream, so neither counts as embedded.
TEST(PrepareForValidation, FontCounts) {
    TestPdf pdf = one_page_pdf();
    pdf.object(4, "<< /Type /Font /FontDescriptor 7 0 R >>")
        .object(5, "<< /Type /Font /FontDescriptor << /FontFile2 8 0 R >> >>")
        .object(6, "<< /Type /Font >>")
        .object(7, "<< /Type /FontDescriptor /FontFile3 8 0 R >>")
        .object(8, stream_body("/Type /Font", ""))  // a stream dictionary counts too
        .object(9, "<< /Type /Font /FontDescriptor << /FontFile null >> >>")
        .object(10, "<< /Type /Font /FontDescriptor 11 0 R >>")
        .object(11, stream_body("/FontFile 8 0 R", ""));  // descriptors must be dictionaries
    const auto prepared = prepare_for_validation(pdf.build(), {});
    ASSERT_TRUE(prepared) << prepared.error().display();
    EXPECT_EQ(prepared.value().document.font_count, 6u);
    EXPECT_EQ(prepared.value().document.embedded_font_count, 2u);

    // Object 13 refers to itself, so resolving font 12's descriptor never reaches an object. The
    // default depth of 256 then ends preparation before any count is reported.
    pdf.object(12, "<< /Type /Font /FontDescriptor 13 0 R >>").object(13, "13 0 R");
    EXPECT_EQ(testing::error_or(prepare_for_validation(pdf.build(), {}), "prepared"),
              "reference chain exceeds the configured depth of 256");
}

}  // namespace
}  // namespace zezav_ivoridovid
