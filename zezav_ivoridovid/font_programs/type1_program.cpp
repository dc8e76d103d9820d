/*
 * Reads a Type 1 font program for its glyph names, advance widths and built-in encoding.
 * read_type1_program joins PFB segments, finds eexec, turns hexadecimal or binary ciphertext into
 * bytes and decrypts it. It then scans the /CharStrings entries, decrypting each charstring with
 * its own key to take the width from its leading hsbw or sbw. The clear text before eexec gives
 * the encoding and the FontMatrix scale that turns widths into text space units.
 * type1_charset_names works on its own, splitting a string of "/name" entries.
 */
#include "zezav_ivoridovid/font_programs/type1_program.hpp"

#include <charconv>
#include <vector>

#include "zezav_ivoridovid/font_programs/postscript_tokens.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid::font_programs {
namespace {

constexpr std::uint16_t eexec_key = 55665;
constexpr std::uint16_t charstring_key = 4330;

std::uint32_t little_endian_32(std::string_view bytes) {
    std::uint32_t value = 0;
    // Callers pass at least four bytes; the last byte is the most significant.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

std::optional<std::int64_t> ascii_integer(std::string_view token) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be the number, so "12x" or an empty token gives nothing. from_chars
    // also refuses a leading '+'.
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// A Type 1 charstring number at `position`: 32-246, 247-254 two bytes, 255 a 32-bit integer
// (unlike Type 2 charstrings, where 255 starts a 16.16 fixed-point number).
std::optional<double> charstring_number(std::string_view s, std::size_t& position) {
    const auto b0 = static_cast<unsigned char>(s[position]);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[position + i]); };
    if (b0 >= 32 && b0 <= 246) {
        position += 1;
        // A single byte covers -107 to 107.
        return b0 - 139;
    }
    if (b0 >= 247 && b0 <= 254) {
        if (position + 2 > s.size()) return std::nullopt;
        // Two bytes cover 108 to 1131 and -1131 to -108. For example, bytes 248, 16 give 1 * 256 +
        // 16 + 108 = 380.
        const int value = b0 <= 250 ? (b0 - 247) * 256 + byte(1) + 108 : -(b0 - 251) * 256 - byte(1) - 108;
        position += 2;
        return value;
    }
    // Callers pass only bytes of 32 or more, so only 255 reaches this point; the four bytes after
    // it form a big-endian two's complement integer.
    if (position + 5 > s.size()) return std::nullopt;
    const std::uint32_t bits = static_cast<std::uint32_t>(byte(1)) << 24 | byte(2) << 16 | byte(3) << 8 | byte(4);
    position += 5;
    return static_cast<std::int32_t>(bits);
}

// The advance width the charstring's hsbw (wx of "sbx wx") or sbw ("sbx sby wx wy") sets; a
// "div" before it is evaluated. Nothing when the charstring starts otherwise.
std::optional<double> charstring_width(std::string_view s) {
    std::vector<double> operands;
    std::size_t position = 0;
    // A charstring that pushes 48 operands without reaching a width operator gives nothing.
    while (position < s.size() && operands.size() < 48) {
        const auto b0 = static_cast<unsigned char>(s[position]);
        if (b0 >= 32) {
            const auto number = charstring_number(s, position);
            if (!number) return std::nullopt;
            operands.push_back(*number);
            continue;
        }
        // Operator 13 is hsbw, and its last operand is wx.
        if (b0 == 13) return operands.size() >= 2 ? std::optional(operands[operands.size() - 1]) : std::nullopt;
        if (b0 != 12 || position + 1 >= s.size()) return std::nullopt;
        const auto b1 = static_cast<unsigned char>(s[position + 1]);
        position += 2;
        // 12 7 is sbw, and of sbx sby wx wy, wx is second from the top.
        if (b1 == 7) return operands.size() >= 4 ? std::optional(operands[operands.size() - 2]) : std::nullopt;
        // Any operator other than 12 12 (div) ends the search. div replaces the top two operands
        // with their quotient, so 1000 3 div leaves 333.33; a zero divisor gives nothing.
        if (b1 != 12 || operands.size() < 2 || operands.back() == 0) return std::nullopt;
        const double divisor = operands.back();
        operands.pop_back();
        operands.back() /= divisor;
    }
    return std::nullopt;
}

// The width of an encrypted charstring (lenIV -1: not encrypted). The width comes first, so a
// prefix is decrypted; only a charstring whose prefix does not settle it is decrypted whole.
std::optional<double> charstring_width(std::string_view cipher, std::int64_t len_iv) {
    if (len_iv < 0) return charstring_width(cipher);
    constexpr std::size_t prefix = 256;
    const auto skip = static_cast<std::size_t>(len_iv);
    // Decryption state depends only on earlier bytes, so a prefix decrypts exactly like the start
    // of the whole charstring.
    if (const auto width = charstring_width(type1_decrypt(cipher, charstring_key, skip, prefix))) return width;
    // When the prefix already covered the whole ciphertext, a full decryption would give the same
    // failure.
    if (cipher.size() <= skip + prefix) return std::nullopt;
    return charstring_width(type1_decrypt(cipher, charstring_key, skip));
}

bool is_name_byte(char c) { return !is_postscript_whitespace(c) && !is_postscript_delimiter(c); }

std::size_t skip_whitespace(std::string_view s, std::size_t position) {
    while (position < s.size() && is_postscript_whitespace(s[position])) ++position;
    return position;
}

// The integer after "/lenIV"; 4 when absent or unreadable. -1 (unencrypted charstrings) is kept.
std::int64_t read_len_iv(std::string_view text) {
    const std::size_t key = text.find("/lenIV");
    if (key == std::string_view::npos) return 4;
    PostScriptTokenizer tokens(text.substr(key + 6));
    const auto token = tokens.next();
    const auto value = token ? ascii_integer(*token) : std::nullopt;
    // A value outside -1 to 64 falls back to 4, as a missing key does.
    if (!value || *value < -1 || *value > 64) return 4;
    return *value;
}

// The /CharStrings entries "/name length RD <bytes>" (RD also written "-|") and "/name {...}".
void read_charstrings(std::string_view text, std::size_t from, std::int64_t len_iv, Type1Program& program) {
    std::size_t position = from;
    // After an entry, position moves past its binary data, so '/' bytes inside the data are not
    // read as names.
    while ((position = text.find('/', position)) != std::string_view::npos) {
        std::size_t end = position + 1;
        while (end < text.size() && is_name_byte(text[end])) ++end;
        const std::string_view name = text.substr(position + 1, end - position - 1);
        position = end;
        std::size_t cursor = skip_whitespace(text, end);
        // A name followed directly by another delimiter, as in "/a/b", is not an entry, and
        // scanning resumes at that byte.
        if (cursor == end && cursor < text.size() && text[cursor] != '{') continue;
        if (cursor < text.size() && text[cursor] == '{') {
            // A procedure body gives the glyph a name but no width.
            if (!name.empty() && is_valid_utf8(name)) program.glyph_names.emplace(name);
            continue;
        }
        std::size_t digits = cursor;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        const auto length = ascii_integer(text.substr(cursor, digits - cursor));
        cursor = skip_whitespace(text, digits);
        // The length must be digits followed by whitespace.
        if (!length || cursor == digits) continue;
        const std::string_view procedure = text.substr(cursor, 2);
        if (procedure != "RD" && procedure != "-|") continue;
        cursor += 2;
        // Text such as "RDx" or "-|x" is a longer name, not the procedure.
        if (cursor < text.size() && is_name_byte(text[cursor])) continue;
        ++cursor;  // the one space between the procedure and the binary data
        if (name.empty() || !is_valid_utf8(name)) continue;
        program.glyph_names.emplace(name);
        // Binary data running past the text ends the scan; the name is already recorded, without a
        // width.
        if (cursor > text.size() || static_cast<std::uint64_t>(*length) > text.size() - cursor) break;
        const std::string_view cipher = text.substr(cursor, static_cast<std::size_t>(*length));
        // A later entry with the same name overwrites the width, while glyph_names keeps a single
        // copy.
        if (const auto width = charstring_width(cipher, len_iv)) program.widths[std::string(name)] = *width;
        position = cursor + cipher.size();
    }
}

// The clear text's "/Encoding StandardEncoding def" or "dup code /name put" entries.
std::optional<Type1Encoding> read_encoding(std::string_view clear_text) {
    const std::size_t key = clear_text.find("/Encoding");
    if (key == std::string_view::npos) return std::nullopt;
    PostScriptTokenizer tokens(clear_text.substr(key + 9));
    std::map<std::uint8_t, std::string> codes;
    std::string_view window[4];
    std::size_t seen = 0;
    // The scan stops at the first def or readonly.
    while (const auto token = tokens.next()) {
        if (*token == "def" || *token == "readonly") break;
        // StandardEncoding counts only as the first token after the key.
        if (*token == "StandardEncoding" && seen == 0) return Type1Encoding(StandardEncodingName{});
        window[0] = window[1];
        window[1] = window[2];
        window[2] = window[3];
        window[3] = *token;
        ++seen;
        // The last four tokens must read "dup code /name put", so "dup 65 /A put" maps code 65 to
        // A.
        if (seen < 4 || window[0] != "dup" || window[3] != "put" || !window[2].starts_with("/")) continue;
        std::string_view digits = window[1];
        if (digits.starts_with("+")) digits.remove_prefix(1);
        const auto code = ascii_integer(digits);
        // Codes outside 0-255 are skipped, and a later entry for a code replaces an earlier one.
        if (code && *code >= 0 && *code <= 255)
            codes[static_cast<std::uint8_t>(*code)] = decode_utf8_lossy(window[2].substr(1));
    }
    // Without any matching entry the result is an empty map, not nothing.
    return Type1Encoding(std::move(codes));
}

// The horizontal scale of the clear text's /FontMatrix ("[a b c d e f]"): a; 0.001 when absent or
// unreadable. Charstring widths are in glyph units, which the matrix turns into text space.
double font_matrix_scale(std::string_view clear_text) {
    const std::size_t key = clear_text.find("/FontMatrix");
    if (key == std::string_view::npos) return 0.001;
    PostScriptTokenizer tokens(clear_text.substr(key + 11));
    const auto open = tokens.next();
    const auto first = tokens.next();
    // The matrix may be written as an array or a procedure, and only its first element is read.
    if (!open || (*open != "[" && *open != "{") || !first) return 0.001;
    double value = 0;
    const auto [end, error] = std::from_chars(first->data(), first->data() + first->size(), value);
    // A zero scale would wipe out every width, so it falls back to 0.001 as well.
    if (error != std::errc() || end != first->data() + first->size() || value == 0) return 0.001;
    return value;
}

}  // namespace

std::string type1_pfb_payload(std::string_view data, std::optional<std::size_t>* binary_start) {
    // Data that does not open with a PFB segment marker is taken as the program itself.
    if (!data.starts_with("\x80\x01")) return std::string(data);
    std::string payload;
    std::size_t position = 0;
    while (position + 2 <= data.size() && static_cast<unsigned char>(data[position]) == 0x80) {
        const auto type = static_cast<unsigned char>(data[position + 1]);
        // Segment type 3 ends the file, and a header cut short ends the payload as well.
        if (type == 3 || position + 6 > data.size()) break;
        const std::uint32_t length = little_endian_32(data.substr(position + 2, 4));
        position += 6;
        // A segment whose length runs past the data ends the payload, and the segments before it
        // are kept.
        if (length > data.size() - position) break;
        // Records where the first binary segment starts in the joined payload; after an ASCII
        // segment of 1000 bytes it is 1000.
        if (type == 2 && binary_start && !*binary_start) *binary_start = payload.size();
        payload.append(data.substr(position, length));
        position += length;
    }
    return payload;
}

std::string type1_eexec_ciphertext(std::string_view after_eexec) {
    const std::size_t start = skip_whitespace(after_eexec, 0);
    const std::string_view rest = after_eexec.substr(start);
    // The ciphertext counts as hexadecimal when its first four bytes are hex digits.
    const bool hexadecimal = rest.size() >= 4 && hex_digit_value(rest[0]) >= 0 && hex_digit_value(rest[1]) >= 0 &&
                             hex_digit_value(rest[2]) >= 0 && hex_digit_value(rest[3]) >= 0;
    if (!hexadecimal) return std::string(rest);
    std::string bytes;
    bytes.reserve(rest.size() / 2);
    int high = -1;
    for (const char c : rest) {
        const int digit = hex_digit_value(c);
        // Non-digit bytes between digits are skipped, and an odd final digit is dropped.
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<char>(high << 4 | digit));
            high = -1;
        }
    }
    return bytes;
}

std::string type1_decrypt(std::string_view cipher, std::uint16_t key, std::size_t skip, std::size_t max_plain) {
    std::uint16_t r = key;
    // Each cipher byte, not the plain byte, advances r, and the uint16_t cast keeps r modulo
    // 65536.
    const auto step = [&r](unsigned char c) { r = static_cast<std::uint16_t>((c + r) * 52845u + 22719u); };
    const std::size_t skipped = std::min(skip, cipher.size());
    // The skipped bytes produce no output but still advance r, so the bytes after them decrypt
    // correctly.
    for (std::size_t i = 0; i < skipped; ++i) step(static_cast<unsigned char>(cipher[i]));
    // skip is clamped to the ciphertext's size, and the output holds at most max_plain bytes.
    std::string plain(std::min(cipher.size() - skipped, max_plain), '\0');
    char* out = plain.data();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<unsigned char>(cipher[skipped + i]);
        out[i] = static_cast<char>(c ^ (r >> 8));
        step(c);
    }
    return plain;
}

std::optional<Type1Program> read_type1_program(std::string_view program) {
    std::optional<std::size_t> binary_start;
    const std::string payload = type1_pfb_payload(program, &binary_start);
    const std::size_t eexec = payload.find("eexec");
    if (eexec == std::string::npos) return std::nullopt;
    // A segmented file's binary segment starts the ciphertext exactly; otherwise it follows the
    // whitespace after "eexec".
    const std::string cipher =
        binary_start && *binary_start >= eexec + 5
            ? std::string(std::string_view(payload).substr(*binary_start))
            : type1_eexec_ciphertext(std::string_view(payload).substr(eexec + 5));
    // The first four decrypted bytes of the eexec section are dropped.
    const std::string text = type1_decrypt(cipher, eexec_key, 4);
    // Decrypted text shorter than "/CharStrings" cannot hold that key.
    if (text.size() < 12) return std::nullopt;
    const std::size_t charstrings = text.find("/CharStrings");
    if (charstrings == std::string::npos) return std::nullopt;
    Type1Program result;
    // lenIV is looked up in the whole decrypted text, while the charstrings are read from just
    // after the /CharStrings key.
    read_charstrings(text, charstrings + 12, read_len_iv(text), result);
    const std::string_view clear_text = std::string_view(payload).substr(0, eexec);
    result.encoding = read_encoding(clear_text);
    // With the usual 0.001 the factor is 1. A matrix starting with 0.0005 halves every width, so
    // 1000 glyph units become 500.
    const double scale = font_matrix_scale(clear_text) * 1000;
    for (auto& [name, width] : result.widths) width *= scale;
    return result;
}

std::set<std::string> type1_charset_names(std::string_view charset) {
    std::set<std::string> names;
    // A charset that is not valid UTF-8 gives no names.
    if (!is_valid_utf8(charset)) return names;
    std::size_t position = charset.find('/');
    while (position != std::string_view::npos) {
        const std::size_t next = charset.find('/', position + 1);
        // Each name runs to the next '/' or the end and is trimmed of whitespace, so "/a /b" gives
        // a and b. Text before the first '/' is ignored.
        std::string_view name = charset.substr(position + 1, next == std::string_view::npos ? next : next - position - 1);
        while (!name.empty() && is_postscript_whitespace(name.front())) name.remove_prefix(1);
        while (!name.empty() && is_postscript_whitespace(name.back())) name.remove_suffix(1);
        if (!name.empty()) names.emplace(name);
        position = next;
    }
    return names;
}

}  // namespace zezav_ivoridovid::font_programs
