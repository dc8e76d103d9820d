/*
 * Checks the predefined simple-font encodings from two sides. from_pdf_name selects one of three
 * encodings only when the name matches exactly, including case, and gives nullopt otherwise.
 * glyph_name looks up the glyph name of one byte code in a given encoding, and gives nullopt where
 * the table leaves the code empty. A last test counts the named codes of each table over all 256
 * codes, so a shifted or dropped table row shows even where no single lookup case covers it.
 */
#include "zezav_ivoridovid/font_encodings/predefined_encoding.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zezav_ivoridovid {
namespace {

// One name case: the text of a PDF name and the encoding it should select, or nullopt when the
// name must be refused.
struct NameCase {
    std::string pdf_name;
    std::optional<PredefinedEncoding> encoding;
};

class EncodingNames : public testing::TestWithParam<NameCase> {};

// The whole optional is compared with the expected one, so both a wrong encoding and an unexpected
// match fail.
TEST_P(EncodingNames, FromPdfName) {
    EXPECT_EQ(PredefinedEncoding::from_pdf_name(GetParam().pdf_name), GetParam().encoding);
}

// StandardEncoding is a valid enum value but is not accepted as a name. The trailing NUL is built
// with an explicit length of 16 so the literal keeps it, and that name must not match.
INSTANTIATE_TEST_SUITE_P(Cases, EncodingNames,
                         testing::Values(NameCase{"MacRomanEncoding", PredefinedEncoding::MacRomanEncoding},
                                         NameCase{"MacExpertEncoding", PredefinedEncoding::MacExpertEncoding},
                                         NameCase{"WinAnsiEncoding", PredefinedEncoding::WinAnsiEncoding},
                                         NameCase{"StandardEncoding", std::nullopt},
                                         NameCase{"PDFDocEncoding", std::nullopt},
                                         NameCase{"winansiencoding", std::nullopt},
                                         NameCase{std::string("WinAnsiEncoding\0", 16), std::nullopt},
                                         NameCase{"", std::nullopt}));

// One lookup case: an encoding, a code from 0 to 255 that the test narrows to uint8_t, and the
// expected glyph name or nullopt.
struct GlyphCase {
    PredefinedEncoding encoding;
    unsigned code;
    std::optional<std::string> name;
};

class PredefinedGlyphNames : public testing::TestWithParam<GlyphCase> {};

// The result is only tested for truth and dereferenced. The ternary copies the name into an
// optional string so EXPECT_EQ can compare it with the case.
TEST_P(PredefinedGlyphNames, Lookup) {
    const auto name = font_encodings::glyph_name(GetParam().encoding, static_cast<std::uint8_t>(GetParam().code));
    EXPECT_EQ(name ? std::optional<std::string>(*name) : std::nullopt, GetParam().name);
}

// The codes where the four encodings differ most, or where their tables are easy to get wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, PredefinedGlyphNames,
    testing::Values(GlyphCase{PredefinedEncoding::StandardEncoding, 0x00, std::nullopt},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0x20, "space"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0x27, "quoteright"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0x60, "quoteleft"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0x7F, std::nullopt},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0xA0, std::nullopt},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0xA4, "fraction"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0xA9, "quotesingle"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0xE1, "AE"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0xFB, "germandbls"},
                    GlyphCase{PredefinedEncoding::StandardEncoding, 0xFF, std::nullopt},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0x27, "quotesingle"},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0x60, "grave"},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0x80, "Adieresis"},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0xAD, std::nullopt},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0xCA, "space"},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0xDB, "currency"},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0xF0, std::nullopt},
                    GlyphCase{PredefinedEncoding::MacRomanEncoding, 0xFF, "caron"},
                    GlyphCase{PredefinedEncoding::MacExpertEncoding, 0x41, std::nullopt},
                    GlyphCase{PredefinedEncoding::MacExpertEncoding, 0x61, "Asmall"},
                    GlyphCase{PredefinedEncoding::MacExpertEncoding, 0x3D, "threequartersemdash"},
                    GlyphCase{PredefinedEncoding::MacExpertEncoding, 0xFB, "Ringsmall"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x1F, std::nullopt},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x27, "quotesingle"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x41, "A"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x7F, "bullet"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x80, "Euro"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x81, "bullet"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x8E, "Zcaron"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0x9E, "zcaron"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0xA0, "space"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0xAD, "hyphen"},
                    GlyphCase{PredefinedEncoding::WinAnsiEncoding, 0xFF, "ydieresis"}));

// Expected number of codes, out of the 256, that carry a name in one encoding.
struct CountCase {
    PredefinedEncoding encoding;
    unsigned named_codes;
};

class PredefinedTableSizes : public testing::TestWithParam<CountCase> {};

// Guards against a table line lost or added by accident.
TEST_P(PredefinedTableSizes, NamedCodes) {
    // Counts every code for which glyph_name yields a value. The counter is unsigned rather than
    // uint8_t so it can reach 256 and end the loop instead of wrapping.
    unsigned named = 0;
    for (unsigned code = 0; code < 256; ++code) {
        if (font_encodings::glyph_name(GetParam().encoding, static_cast<std::uint8_t>(code))) ++named;
    }
    EXPECT_EQ(named, GetParam().named_codes);
}

// Changing any table row means changing its total here too. For example, WinAnsiEncoding leaves 32
// of the 256 codes unnamed.
INSTANTIATE_TEST_SUITE_P(Cases, PredefinedTableSizes,
                         testing::Values(CountCase{PredefinedEncoding::StandardEncoding, 149},
                                         CountCase{PredefinedEncoding::MacRomanEncoding, 208},
                                         CountCase{PredefinedEncoding::MacExpertEncoding, 165},
                                         CountCase{PredefinedEncoding::WinAnsiEncoding, 224}));

}  // namespace
}  // namespace zezav_ivoridovid
