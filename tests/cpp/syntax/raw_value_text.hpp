/*
 * Renders a RawValue as short text so that parse tests can compare whole values as strings.
 * text_of checks the held alternative with get_if, one kind at a time, and recurses into array
 * items and dictionary values. It uses escaped for name, string and key bytes, and integer_text
 * for integers.
 */
#pragma once

#include <cstdio>
#include <string>

#include "zezav_ivoridovid/syntax/raw_value.hpp"

namespace zezav_ivoridovid::testing {

// A compact text of a raw value, so that expected parse results fit in a table of cases.
// Bytes outside printable ASCII are written as \xHH.
inline std::string escaped(const std::string& bytes) {
    std::string out;
    for (const unsigned char byte : bytes) {
        // A backslash is escaped as well, so a\b prints as a\x5Cb and a literal \x in the input
        // can never be mistaken for an escape.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out.push_back(static_cast<char>(byte));
        } else {
            // Four characters plus the terminating NUL that snprintf writes.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

inline std::string integer_text(RawInteger value) {
    // The digit loop emits nothing for zero, so zero needs its own text.
    if (value == 0) return "0";
    const bool negative = value < 0;
    const auto bits = static_cast<unsigned __int128>(value);
    // Negating in unsigned 128-bit arithmetic is defined for every negative value, including the
    // smallest one, where negating the signed value would overflow.
    unsigned __int128 magnitude = negative ? -bits : bits;
    std::string digits;
    // Digits come out lowest first and are prepended, so 120 builds "0", then "20", then "120".
    for (; magnitude > 0; magnitude /= 10) digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    return negative ? "-" + digits : digits;
}

inline std::string text_of(const RawValue& value) {
    if (value.get_if<RawNull>()) return "null";
    if (const auto* b = value.get_if<bool>()) return *b ? "true" : "false";
    if (const auto* i = value.get_if<RawInteger>()) return integer_text(*i);
    if (const auto* r = value.get_if<double>()) {
        char buffer[64];
        // The r suffix keeps reals apart from integers: 4.0 prints as 4r, while the integer 4
        // prints as 4.
        std::snprintf(buffer, sizeof buffer, "%gr", *r);
        return buffer;
    }
    if (const auto* n = value.get_if<RawName>()) return "/" + escaped(n->bytes);
    if (const auto* s = value.get_if<RawString>()) {
        if (!s->hexadecimal) return "(" + escaped(s->bytes) + ")";
        // A hex string shows its decoded bytes, then how many digits were written, then a ! when
        // the digits were not valid. A string holding byte AB from two valid digits reads <\xAB>2.
        return "<" + escaped(s->bytes) + ">" + std::to_string(s->written_digit_count) + (s->digits_valid ? "" : "!");
    }
    if (const auto* a = value.get_if<RawArray>()) {
        std::string out = "[";
        // The text holds more than "[" only after the first item, so items are separated by single
        // spaces, as in [1 2].
        for (const auto& item : *a) out += (out.size() > 1 ? " " : "") + text_of(item);
        return out + "]";
    }
    if (const auto* d = value.get_if<RawDictionary>()) {
        std::string out = "<<";
        // Every entry ends in ;, so <</A 1;/B 2;>> shows where each value stops.
        for (const auto& entry : *d) out += "/" + escaped(entry.key) + " " + text_of(entry.value) + ";";
        return out + ">>";
    }
    if (const auto* ref = value.get_if<RawReference>()) {
        return std::to_string(ref->object_number) + " " + std::to_string(ref->generation) + " R";
    }
    // Covers any alternative not checked above.
    return "other";
}

}  // namespace zezav_ivoridovid::testing
