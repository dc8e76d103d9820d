#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zezav_ivoridovid {

using RawInteger = __int128;

struct RawNull {};

// A token that is none of the other kinds; it carries nothing.
struct RawOther {};

struct RawName {
    std::string bytes;  // after #-decoding, without the slash
};

struct RawString {
    std::string bytes;                    // decoded
    std::size_t written_digit_count = 0;  // non-white-space bytes between < and > (hexadecimal only)
    bool hexadecimal = false;
    bool digits_valid = true;  // every written hexadecimal digit was one
};

struct RawReference {
    std::uint32_t object_number = 0;
    std::uint16_t generation = 0;
};

struct RawValue;
struct RawDictionaryEntry;
using RawArray = std::vector<RawValue>;
using RawDictionary = std::vector<RawDictionaryEntry>;  // written order, duplicates kept

// A value as written in the bytes; containers own their children.
struct RawValue {
    std::variant<RawNull, bool, RawInteger, double, RawName, RawString, RawArray, RawDictionary, RawReference, RawOther>
        data;

    template <typename T>
    const T* get_if() const {
        return std::get_if<T>(&data);
    }

    // For a dictionary, the value of the last entry whose key equals `key`; otherwise nullptr.
    const RawValue* dictionary_value(std::string_view key) const;
};

struct RawDictionaryEntry {
    std::string key;
    RawValue value;
};

}  // namespace zezav_ivoridovid
