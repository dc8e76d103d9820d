#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid::unicode_mapping {

// A ToUnicode CMap: source codes (byte strings) to UTF-16BE destinations.
class UnicodeCmap {
public:
    // Reads the bfchar and bfrange sections. A section entry of the wrong shape (a source that
    // is no string, a range whose ends differ in length or run backwards, a destination that is
    // neither a string nor an array of strings) or a section without its end keyword makes the
    // CMap malformed. Ranges are kept as ranges, so a range over 2^32 codes costs no more than one.
    static UnicodeCmap parse(std::string_view program);

    bool malformed() const { return malformed_; }
    // Some destination holds the UTF-16 unit 0x0000, 0xFEFF or 0xFFFE.
    bool forbidden_value() const { return forbidden_value_; }

    // The destination of a code; bfchar entries before ranges, later ranges before earlier ones.
    std::optional<std::string> destination(std::string_view code) const;

private:
    struct Range {
        std::string low;
        std::string high;
        std::string first;                // a string destination, incremented per code
        std::vector<std::string> each;    // an array destination, one per code
    };
    void add_range(Range range);

    std::map<std::string, std::string> chars_;
    std::vector<Range> ranges_;
    bool malformed_ = false;
    bool forbidden_value_ = false;
};

// Non-empty, of even length and valid UTF-16BE (surrogates paired).
bool valid_unicode_bytes(std::string_view bytes);

// The code points of valid UTF-16BE bytes; nothing for invalid ones.
std::optional<std::u32string> utf16be_code_points(std::string_view bytes);

}  // namespace zezav_ivoridovid::unicode_mapping
