/*
 * Checks two model helpers. IccHeader::parse reads the leading bytes of an ICC profile into
 * version, device class and colour space, and answers PDF/A input-profile questions.
 * decode_ascii_hex_stream decodes a pdf_reader stream only when its filter is ASCIIHexDecode, and
 * reports Ok, TooLarge or Failed with a message. The helpers icc_prefix and hex_outcome turn
 * inputs and outcomes into strings, so each table row is a single comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "zezav_ivoridovid/model/ascii_hex_stream.hpp"
#include "zezav_ivoridovid/model/document.hpp"

namespace zezav_ivoridovid {
namespace {

// A 20-byte ICC header prefix with the given version bytes, class and colour space.
std::string icc_prefix(char major, char minor, const std::string& device_class, const std::string& color_space) {
    // Lays out the header: 8 zero bytes, the major version at byte 8, the minor at byte 9, two
    // zero bytes, then the class at byte 12 and the colour space at byte 16. Four-character fields
    // give 20 bytes.
    return std::string(8, '\0') + major + minor + std::string(2, '\0') + device_class + color_space;
}

TEST(IccHeader, ParsesTheFirstTwentyBytes) {
    // "RGB" without its trailing space yields 19 bytes, and the substr keeps it at 19, so a prefix
    // one byte short is refused.
    EXPECT_FALSE(IccHeader::parse(icc_prefix(2, 0, "mntr", "RGB").substr(0, 19)));
    // Minor byte 0x35 reads as minor version 3, which is its high nibble (0x35 >> 4 = 3).
    const auto header = IccHeader::parse(icc_prefix(4, '\x35', "mntr", "RGB ") + "rest of the profile");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->device_class, "mntr");
    EXPECT_EQ(header->color_space, "RGB ");
    EXPECT_EQ(header->major_version, 4);
    EXPECT_EQ(header->minor_version, 3);
    // A class byte above 0x7F comes back as a two-byte UTF-8 sequence, so each header byte is
    // taken as a code point and converted.
    EXPECT_EQ(IccHeader::parse(icc_prefix(2, 0, "\xE9xyz", "GRAY"))->device_class, "\xC3\xA9xyz");
}

// PDF/A-1 accepts major version 2 but not 4. PDF/A-2 accepts both, and neither accepts 5. Classes
// mntr, scnr and spac pass, while link fails. The colour space must match all four bytes: "XYZ "
// fails, and so does "Lab" followed by a NUL instead of a space.
TEST(IccHeader, InputProfileConformance) {
    struct Case {
        std::string header;
        bool pdfa_1, pdfa_2;
    };
    const Case cases[] = {
        {icc_prefix(2, 0, "mntr", "RGB "), true, true},
        {icc_prefix(4, 0, "mntr", "RGB "), false, true},
        {icc_prefix(5, 0, "prtr", "CMYK"), false, false},
        {icc_prefix(2, 0, "scnr", "GRAY"), true, true},
        {icc_prefix(2, 0, "spac", "Lab "), true, true},
        {icc_prefix(2, 0, "link", "RGB "), false, false},
        {icc_prefix(2, 0, "mntr", "XYZ "), false, false},
        {icc_prefix(2, 0, "mntr", std::string("Lab\0", 4)), false, false},
    };
    for (const Case& c : cases) {
        const auto header = IccHeader::parse(c.header);
        ASSERT_TRUE(header);
        // substr(12) prints the class and colour space of a failing row.
        EXPECT_EQ(header->conforms_to_pdfa_1_input_profile(), c.pdfa_1) << c.header.substr(12);
        EXPECT_EQ(header->conforms_to_pdfa_2_input_profile(), c.pdfa_2) << c.header.substr(12);
    }
}

std::string hex_outcome(const std::string& filter, const std::string& data, std::size_t limit) {
    pdf_reader::Dictionary dictionary;
    if (!filter.empty()) dictionary.set("Filter", pdf_reader::Object::name(filter));
    // The stream has the dictionary's filter and its length set to the data size.
    const pdf_reader::Stream stream(dictionary, data, nullptr, std::nullopt, data.size());
    const auto outcome = decode_ascii_hex_stream(stream, limit);
    // An empty optional means the decoder declined the stream, because its filter is not the one
    // it handles.
    if (!outcome) return "not applicable";
    switch (outcome->status) {
        case pdf_reader::DecodeStatus::Ok:
            return "bytes " + outcome->data;
        case pdf_reader::DecodeStatus::TooLarge:
            return "too large: " + outcome->error;
        case pdf_reader::DecodeStatus::Failed:
            return "failed: " + outcome->error;
    }
    // Reached only for a status value outside the three handled.
    return "";
}

// Whitespace (space, tab, CR, LF, FF) and NUL bytes are skipped. Digits may be either case. Data
// ends at '>', and anything after it is ignored. An odd last digit is padded with zero, so "414"
// gives 0x41, 0x40. The limit is inclusive: 3 bytes pass at limit 3, but 8 digits, or 7 padded to
// 4 bytes, are too large. Only the full filter name is decoded; "AHx" is not.
TEST(DecodeAsciiHexStream, DecodesStoredDigits) {
    struct Case {
        std::string filter, data;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"ASCIIHexDecode", "41 42\t\r\n\f43>", 10, "bytes ABC"},
        {"ASCIIHexDecode", "4a4B", 10, "bytes JK"},
        {"ASCIIHexDecode", "414", 10, "bytes A@"},
        {"ASCIIHexDecode", "41>zz", 10, "bytes A"},
        {"ASCIIHexDecode", "", 10, "bytes "},
        {"ASCIIHexDecode", "4G", 10, "failed: invalid ASCII hexadecimal stream"},
        {"ASCIIHexDecode", std::string("4\0" "1\0", 4), 10, "bytes A"},
        {"ASCIIHexDecode", "414243", 3, "bytes ABC"},
        {"ASCIIHexDecode", "41424344", 3, "too large: decoded stream exceeds configured limit of 3 bytes"},
        {"ASCIIHexDecode", "4142434", 3, "too large: decoded stream exceeds configured limit of 3 bytes"},
        {"AHx", "41", 10, "not applicable"},
        {"FlateDecode", "41", 10, "not applicable"},
        {"", "41", 10, "not applicable"},
    };
    for (const Case& c : cases) EXPECT_EQ(hex_outcome(c.filter, c.data, c.limit), c.expected) << c.data;
}

}  // namespace
}  // namespace zezav_ivoridovid
