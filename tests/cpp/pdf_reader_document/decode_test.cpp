/*
 * Tests Document::decode, which applies a stream's /Filter chain and returns a status, the decoded
 * data, an error text and the filter it stopped at. decode_stream wraps the given entries and data
 * in stream object 1, adds object 9 as a filter name and object 8 as a parameter dictionary for
 * references, then loads the file and decodes under an output cap.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "pdf_reader/document/document.hpp"
#include "tests/cpp/support/pdf_builder.hpp"

namespace pdf_reader {
namespace {

// Object 1 is a stream with the given dictionary entries and data; 9 holds /ASCIIHexDecode and
// 8 a parameter dictionary, for references from /Filter and /DecodeParms.
DecodeOutcome decode_stream(const std::string& entries, const std::string& data, std::size_t cap = 1000) {
    pdf_reader_test::PdfBuilder pdf;
    pdf.add(1, "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream")
        .add(8, "<< /Predictor 1 >>")
        .add(9, "/ASCIIHexDecode");
    pdf.table();
    auto loaded = Document::load(pdf.bytes());
    // std::get throws if the file was refused, which ends the test.
    const Document& document = std::get<Document>(loaded);
    const auto object = document.object({1, 0});
    return document.decode(*object->as_stream(), cap);
}

TEST(Decode, FilterChainsFromTheStreamDictionary) {
    struct Case {
        std::string name, entries, data;
        DecodeStatus status;
        std::string decoded;
    };
    // For the array case, "3431>" decodes to "41", and the second /AHx turns that into "A". An
    // identity crypt filter passes data through. The chain stops before an image filter and
    // returns what the earlier filters produced. A reference to a missing object acts as no
    // filter.
    const Case cases[] = {
        {"no filter", "", "raw", DecodeStatus::Ok, "raw"},
        {"a name", "/Filter /ASCIIHexDecode", "414243>", DecodeStatus::Ok, "ABC"},
        {"an abbreviation", "/Filter /AHx", "41>", DecodeStatus::Ok, "A"},
        {"an array", "/Filter [/AHx /AHx]", "3431>", DecodeStatus::Ok, "A"},
        {"a reference", "/Filter 9 0 R", "41>", DecodeStatus::Ok, "A"},
        {"a reference inside the array", "/Filter [9 0 R] /DecodeParms [8 0 R]", "41>", DecodeStatus::Ok, "A"},
        {"an identity crypt filter", "/Filter [/Crypt /AHx] /DecodeParms [<< /Name /Identity >> null]", "41>",
         DecodeStatus::Ok, "A"},
        {"stops before an image filter", "/Filter [/AHx /DCTDecode]", "41>", DecodeStatus::Ok, "A"},
        {"an unknown filter", "/Filter /Nope", "x", DecodeStatus::Failed, ""},
        {"not a name", "/Filter 5", "x", DecodeStatus::Failed, ""},
        {"a bad array element", "/Filter [/AHx 5]", "x", DecodeStatus::Failed, ""},
        {"a reference to nothing", "/Filter 77 0 R", "raw", DecodeStatus::Ok, "raw"},
    };
    for (const auto& c : cases) {
        const DecodeOutcome outcome = decode_stream(c.entries, c.data);
        EXPECT_EQ(outcome.status, c.status) << c.name << ": " << outcome.error;
        if (c.status == DecodeStatus::Ok) {
            EXPECT_EQ(outcome.data, c.decoded) << c.name;
        } else {
            EXPECT_FALSE(outcome.error.empty()) << c.name;
        }
    }
}

TEST(Decode, OutputBeyondTheCapIsTooLarge) {
    // With a cap of 4, five decoded bytes or six raw bytes are TooLarge, while exactly four bytes
    // are Ok, so the cap itself is allowed.
    EXPECT_EQ(decode_stream("/Filter /AHx", "4142434445>", 4).status, DecodeStatus::TooLarge);
    EXPECT_EQ(decode_stream("", "abcdef", 4).status, DecodeStatus::TooLarge);
    EXPECT_EQ(decode_stream("/Filter /AHx", "41424344>", 4).status, DecodeStatus::Ok);
}

TEST(Decode, ImageFilterStopIsReported) {
    // The abbreviation /DCT is reported under its full name.
    const DecodeOutcome outcome = decode_stream("/Filter [/AHx /DCT]", "41>");
    EXPECT_EQ(outcome.stopped_at, "DCTDecode");
}

}  // namespace
}  // namespace pdf_reader
