/*
 * Builds small Type 1 font programs as byte strings for tests. Chained setters record glyphs,
 * encoding, lenIV, FontMatrix and the RD token; nothing is built until binary(), hexadecimal() or
 * segmented() is called, so settings may come in any order, though glyphs keep the order they were
 * added. private_text() encrypts each charstring with key 4330 after lenIV leading bytes, then
 * eexec_portion() encrypts that whole text with key 55665 after four leading bytes. All three
 * outputs join the same clear text, encrypted portion and 512-zero cleartomark trailer, differing
 * only in how the cipher bytes are packaged.
 */
#pragma once

// Builds small Type 1 font programs for tests: clear text with an /Encoding, an eexec portion
// (binary or hexadecimal) with /CharStrings whose charstrings set the glyph widths, or the
// segmented (PFB) form of the same program.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zezav_ivoridovid::testing {

// Prepends `lead` zero bytes to `plain` before encrypting, so the result is lead + plain.size()
// bytes long and a reader must drop the first `lead` decrypted bytes.
inline std::string type1_encrypt(const std::string& plain, std::uint16_t key, std::size_t lead) {
    std::string cipher;
    std::uint16_t r = key;
    const std::string text = std::string(lead, '\0') + plain;
    for (const char p : text) {
        // Each cipher byte is the plain byte XOR the key's high byte.
        const auto c = static_cast<unsigned char>(static_cast<unsigned char>(p) ^ (r >> 8));
        cipher.push_back(static_cast<char>(c));
        // The key advances from the cipher byte, not the plain byte, and wraps modulo 65536
        // through the uint16_t cast, so decryption must feed back the bytes it reads.
        r = static_cast<std::uint16_t>((c + r) * 52845u + 22719u);
    }
    return cipher;
}

// The one- and two-byte number forms Type 1 and Type 2 charstrings share; nothing beyond them.
inline std::optional<std::string> short_charstring_number(int value) {
    // One byte is value + 139, so 0 becomes 139 and -107 becomes 32.
    if (value >= -107 && value <= 107) return std::string(1, static_cast<char>(value + 139));
    if (value >= 108 && value <= 1131) {
        const int v = value - 108;
        // Subtracting 108 and splitting by 256 gives a lead byte 247..250 and a low byte; 1131
        // gives v = 1023, bytes 250 and 255.
        return std::string{static_cast<char>(247 + v / 256), static_cast<char>(v % 256)};
    }
    if (value <= -108 && value >= -1131) {
        const int v = -value - 108;
        // Negatives mirror this with lead bytes 251..254; -108 gives 251 and 0.
        return std::string{static_cast<char>(251 + v / 256), static_cast<char>(v % 256)};
    }
    // Beyond ±1131 there is no short form, and the caller picks the longer encoding.
    return std::nullopt;
}

// A Type 1 charstring number: one byte, two bytes, or 255 and a 32-bit integer.
inline std::string type1_number(int value) {
    // Values outside ±1131 become 255 and the four bytes of the value, most significant first;
    // 2000 becomes 255, 0, 0, 7, 208.
    if (auto number = short_charstring_number(value)) return *number;
    // The unsigned cast keeps negatives in two's complement, so -2000 writes 255, 255, 255, 248,
    // 48.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(255), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 8), static_cast<char>(bits)};
}

// "0 width hsbw endchar".
inline std::string hsbw_charstring(int width) { return type1_number(0) + type1_number(width) + "\x0d\x0e"; }

// One /CharStrings entry: the glyph name and its charstring before encryption.
struct Type1Glyph {
    std::string name;
    std::string charstring;  // plain
};

class Type1FontBuilder {
public:
    // Adds a glyph whose charstring only sets its width; duplicate names are kept and written
    // twice.
    Type1FontBuilder& glyph(std::string name, int width) {
        glyphs_.push_back({std::move(name), hsbw_charstring(width)});
        return *this;
    }
    // Takes the charstring bytes as given, before encryption, for programs that hsbw_charstring
    // can't express.
    Type1FontBuilder& raw_glyph(std::string name, std::string charstring) {
        glyphs_.push_back({std::move(name), std::move(charstring)});
        return *this;
    }
    // "/Encoding StandardEncoding def" by default; otherwise the given "dup code /name put" list.
    Type1FontBuilder& encoding(std::vector<std::pair<int, std::string>> codes) {
        encoding_ = std::move(codes);
        // From here on the clear text writes an explicit 256-entry array, even when `codes` is
        // empty.
        standard_ = false;
        return *this;
    }
    // The default 4 writes no /lenIV entry; a negative value writes every charstring unencrypted.
    Type1FontBuilder& len_iv(int value) {
        len_iv_ = value;
        return *this;
    }
    // The clear text's "/FontMatrix [...]" (none by default).
    Type1FontBuilder& font_matrix(std::string matrix) {
        font_matrix_ = std::move(matrix);
        return *this;
    }
    // Changes only the token written before each charstring's bytes; the /RD definition line stays
    // as it is.
    Type1FontBuilder& rd_name(std::string name) {
        rd_ = std::move(name);
        return *this;
    }

    std::string clear_text() const {
        std::string text = "%!PS-AdobeFont-1.0: Test 001\n/FontName /Test def\n/FontType 1 def\n";
        if (!font_matrix_.empty()) text += "/FontMatrix " + font_matrix_ + " readonly def\n";
        if (standard_) {
            text += "/Encoding StandardEncoding def\n";
        } else {
            // Every code first maps to /.notdef and each listed pair then overrides its code, so a
            // repeated code keeps the later name.
            text += "/Encoding 256 array\n0 1 255 {1 index exch /.notdef put} for\n";
            for (const auto& [code, name] : encoding_) text += "dup " + std::to_string(code) + " /" + name + " put\n";
            text += "readonly def\n";
        }
        // The clear text ends at the eexec line, so the encrypted portion must follow directly.
        return text + "currentdict end\ncurrentfile eexec\n";
    }

    std::string private_text() const {
        std::string text = "dup /Private 8 dict dup begin\n/RD{string currentfile exch readstring pop}executeonly def\n";
        if (len_iv_ != 4) text += "/lenIV " + std::to_string(len_iv_) + " def\n";
        text += "/CharStrings " + std::to_string(glyphs_.size()) + " dict dup begin\n";
        for (const Type1Glyph& glyph : glyphs_) {
            // The written length is the encrypted size, lenIV bytes included: glyph("a", 500)
            // gives a 5-byte charstring written with length 9.
            const std::string encrypted =
                len_iv_ < 0 ? glyph.charstring : type1_encrypt(glyph.charstring, 4330, static_cast<std::size_t>(len_iv_));
            text += "/" + glyph.name + " " + std::to_string(encrypted.size()) + " " + rd_ + " " + encrypted + " ND\n";
        }
        return text + "end\nend\nmark currentfile closefile\n";
    }

    // The private text, already-encrypted charstrings included, is encrypted a second time.
    std::string eexec_portion() const { return type1_encrypt(private_text(), 55665, 4); }

    std::string binary() const { return clear_text() + eexec_portion() + trailer(); }

    // Writes each cipher byte as two uppercase hexadecimal digits.
    std::string hexadecimal() const {
        static const char digits[] = "0123456789ABCDEF";
        std::string hex;
        const std::string cipher = eexec_portion();
        for (std::size_t i = 0; i < cipher.size(); ++i) {
            hex.push_back(digits[static_cast<unsigned char>(cipher[i]) >> 4]);
            hex.push_back(digits[static_cast<unsigned char>(cipher[i]) & 15]);
            // Breaks the line after each 32 bytes, that is, each 64 digits.
            if (i % 32 == 31) hex.push_back('\n');
        }
        // The newline keeps the last digits apart from the trailer's zeros; after a full 32-byte
        // line it leaves an empty line.
        return clear_text() + hex + "\n" + trailer();
    }

    std::string segmented() const {
        // The eexec portion is the only binary segment (type 2); 0x80 0x03 ends the segment list.
        return segment(1, clear_text()) + segment(2, eexec_portion()) + segment(1, trailer()) + "\x80\x03";
    }

    static std::string segment(int type, const std::string& payload) {
        const auto size = static_cast<std::uint32_t>(payload.size());
        // The header is 0x80, the type and the payload length as four little-endian bytes; a
        // 300-byte payload gives 0x80, type, 44, 1, 0, 0.
        return std::string{'\x80', static_cast<char>(type), static_cast<char>(size & 0xFF),
                           static_cast<char>(size >> 8 & 0xFF), static_cast<char>(size >> 16 & 0xFF),
                           static_cast<char>(size >> 24)} +
               payload;
    }

private:
    static std::string trailer() { return std::string(512, '0') + "\ncleartomark\n"; }

    std::vector<Type1Glyph> glyphs_;
    std::vector<std::pair<int, std::string>> encoding_;
    // True until encoding() is first called; no setter sets it back.
    bool standard_ = true;
    // Also decides whether /lenIV is written and whether charstrings are encrypted.
    int len_iv_ = 4;
    std::string rd_ = "RD";
    std::string font_matrix_;
};

}  // namespace zezav_ivoridovid::testing
