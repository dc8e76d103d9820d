#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Dates as the document Info dictionary ("D:YYYYMMDDHHmmSSOHH'mm'") and XMP write them, and
// their comparison as instants.
namespace zezav_ivoridovid {

struct ParsedDate {
    int year = 0;
    int month = 0;  // 0-based
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    std::optional<int> offset_minutes;  // east of UTC; none means local time

    // The XMP date form, from the start of the text; none when a stage is malformed.
    static std::optional<ParsedDate> from_xmp(std::string_view text);

    // Milliseconds since the epoch; none for an impossible calendar date, time or offset.
    // A value without offset is placed in the local time zone of the running system.
    std::optional<std::int64_t> instant_millis() const;

    friend bool operator==(const ParsedDate&, const ParsedDate&) = default;
};

// The Info form of a date, read from UTF-8 text; none when it is malformed.
std::optional<ParsedDate> parse_pdf_date(std::string_view text);

// Both dates are readable and name the same instant.
bool dates_equivalent(std::string_view pdf_date, std::string_view xmp_date);

}  // namespace zezav_ivoridovid
