/*
 * Reads the two date forms a PDF carries, the Info string and the XMP string, into the same
 * ParsedDate fields and compares them as instants. parse_pdf_date turns the UTF-8 text into UTF-16
 * units and reads fixed two-unit fields; any fields missing at the end take defaults.
 * ParsedDate::from_xmp walks a byte cursor stage by stage and may stop after any stage. Both leave
 * offset_minutes empty when no zone is written, and instant_millis then asks the running system's
 * zone, so such results depend on the machine. dates_equivalent needs both texts to parse and to
 * give the same millisecond.
 */
#include "zezav_ivoridovid/metadata/pdf_dates.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "zezav_ivoridovid/metadata/local_time_zone.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"
#include "zezav_ivoridovid/text/unicode_digits.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::int64_t seconds_per_minute = 60;
constexpr std::int64_t seconds_per_day = 86400;
constexpr int minutes_per_day = 24 * 60;

// Reads the XMP date form: ASCII digit runs and single separator characters.
class XmpDateCursor {
public:
    explicit XmpDateCursor(std::string_view text) : text_(text) {}

    bool at_end() const { return pos_ == text_.size(); }

    bool take(char expected) {
        if (at_end() || text_[pos_] != expected) return false;
        ++pos_;
        return true;
    }

    // One or more digits; the value saturates at `maximum`, so long runs cannot overflow.
    std::optional<int> digits(int maximum) {
        const std::size_t start = pos_;
        std::int64_t value = 0;
        while (!at_end() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // Clamping at each step keeps the value at or below `maximum`. For example, maximum 12
            // on "99" gives 9, then min(99, 12) = 12, so a field that is too large is clamped, not
            // rejected.
            value = std::min<std::int64_t>(value * 10 + (text_[pos_] - '0'), maximum);
            ++pos_;
        }
        // An empty digit run fails without moving the cursor.
        if (pos_ == start) return std::nullopt;
        return static_cast<int>(value);
    }

    // A fraction of a second as whole milliseconds: the first three digits, padded with zeros.
    std::optional<int> fraction_millis() {
        const std::size_t start = pos_;
        int millis = 0;
        while (!at_end() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // Digits past the third are consumed but dropped, so "12345" gives 123.
            if (pos_ - start < 3) millis = millis * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        const std::size_t count = pos_ - start;
        if (count == 0) return std::nullopt;
        // Pads a short run: "5" becomes 50, then 500 milliseconds.
        for (std::size_t padded = count; padded < 3; ++padded) millis *= 10;
        return millis;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Large enough for every offset a date may state, small enough to keep arithmetic exact.
constexpr int offset_digits_maximum = 9999;

// Reads the zone that follows the time and requires it to end the text. Hours and minutes each
// saturate at 9999, so the sum stays below 610000 minutes. instant_millis later rejects any offset
// of a day or more.
bool read_xmp_time_zone(XmpDateCursor& cursor, ParsedDate& date) {
    if (cursor.take('Z')) {
        date.offset_minutes = 0;
    } else {
        const bool east = cursor.take('+');
        if (!east && !cursor.take('-')) return false;
        const auto hours = cursor.digits(offset_digits_maximum);
        if (!hours || !cursor.take(':')) return false;
        const auto minutes = cursor.digits(offset_digits_maximum);
        if (!minutes) return false;
        // For example, "+05:30" gives 330 and "-08:00" gives -480.
        const int offset = *hours * 60 + *minutes;
        date.offset_minutes = east ? offset : -offset;
    }
    return cursor.at_end();
}

// The text as UTF-16 code units, the form whose length the Info date rules count.
std::optional<std::u16string> utf16_units(std::string_view text) {
    // The decoder below reads continuation bytes by the lead byte's length without checking them,
    // so invalid text must be rejected before it runs.
    if (!is_valid_utf8(text)) return std::nullopt;
    std::u16string units;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code_point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t i = 1; i < length; ++i)
            code_point = (code_point << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
        pos += length;
        if (code_point < 0x10000) {
            units.push_back(static_cast<char16_t>(code_point));
        } else {
            // Code points above the BMP become a surrogate pair. For example, U+1F600 is 0xF600
            // after the subtraction, giving 0xD83D and 0xDE00.
            code_point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
        }
    }
    return units;
}

std::optional<int> digit_at(const std::u16string& units, std::size_t pos) {
    if (pos >= units.size()) return std::nullopt;
    return decimal_digit_value(units[pos]);
}

std::optional<int> two_digits_at(const std::u16string& units, std::size_t pos) {
    const auto tens = digit_at(units, pos);
    const auto ones = digit_at(units, pos + 1);
    if (!tens || !ones) return std::nullopt;
    return *tens * 10 + *ones;
}

// An optional two-digit field of the Info date: absent (the default) when no digit starts at
// `pos`; none when only one digit does.
std::optional<int> pdf_optional_pair(const std::u16string& units, std::size_t& pos, int absent) {
    // An absent field leaves pos unmoved, so the next field looks at the same place and also takes
    // its default.
    if (!digit_at(units, pos)) return absent;
    const auto value = two_digits_at(units, pos);
    if (!value) return std::nullopt;
    pos += 2;
    return value;
}

// The time zone that ends an Info date: nothing (local time), "Z", or a sign with hours and
// optionally an apostrophe and minutes. False when anything else is there.
bool parse_pdf_offset(const std::u16string& units, std::size_t pos, ParsedDate& date) {
    // End of text right after the fields leaves offset_minutes empty, which means local time.
    if (pos == units.size()) return true;
    if (units[pos] == u'Z') {
        date.offset_minutes = 0;
        // The zero offset may follow "Z" written out, as common producers do: Z00'00'.
        pos += 1;
        if (pos == units.size()) return true;
        const auto hours = two_digits_at(units, pos);
        // An empty optional also differs from 0, so a missing or single digit fails here, as do
        // nonzero hours.
        if (hours != 0) return false;
        pos += 2;
        if (pos == units.size()) return true;
        // Only "'00" may follow. parse_pdf_date already stripped one trailing apostrophe, so
        // "Z00'00'" arrives here as "Z00'00".
        return units[pos] == u'\'' && two_digits_at(units, pos + 1) == 0 && pos + 3 == units.size();
    }
    if (units[pos] != u'+' && units[pos] != u'-') return false;
    const bool east = units[pos] == u'+';
    const auto hours = two_digits_at(units, pos + 1);
    if (!hours) return false;
    pos += 3;
    int minutes = 0;
    // Minutes, when present, need an apostrophe and two digits: "+05'30" gives 330, while "-08"
    // alone gives -480.
    if (pos < units.size()) {
        const auto written = two_digits_at(units, pos + 1);
        if (units[pos] != u'\'' || !written) return false;
        minutes = *written;
        pos += 3;
    }
    // Hours up to 99 pass here; instant_millis rejects offsets of 1440 minutes or more.
    const int offset = *hours * 60 + minutes;
    date.offset_minutes = east ? offset : -offset;
    return pos == units.size();
}

}  // namespace

std::optional<ParsedDate> ParsedDate::from_xmp(std::string_view text) {
    XmpDateCursor cursor(text);
    ParsedDate date;
    // A leading minus gives a negative year, so "-0044" yields -44.
    const bool before_common_era = cursor.take('-');
    const auto year = cursor.digits(9999);
    if (!year) return std::nullopt;
    date.year = before_common_era ? -*year : *year;
    // Each stage may end the text and leave the later fields at their defaults. A zone is read
    // only after hour and minute.
    if (cursor.at_end()) return date;

    if (!cursor.take('-')) return std::nullopt;
    const auto month = cursor.digits(12);
    if (!month) return std::nullopt;
    // Month saturates at 12, and 0 becomes 1 before the shift to 0-based, so "00" and "13" read as
    // January and December.
    date.month = std::max(*month, 1) - 1;
    if (cursor.at_end()) return date;

    if (!cursor.take('-')) return std::nullopt;
    const auto day = cursor.digits(31);
    if (!day) return std::nullopt;
    // Day saturates at 31; a day past the month's end is left for instant_millis to reject.
    date.day = std::max(*day, 1);
    if (cursor.at_end()) return date;

    if (!cursor.take('T')) return std::nullopt;
    // Hour, minute and second are clamped the same way, so hour "25" reads as 23.
    const auto hour = cursor.digits(23);
    if (!hour) return std::nullopt;
    date.hour = *hour;
    if (cursor.at_end()) return date;

    if (!cursor.take(':')) return std::nullopt;
    const auto minute = cursor.digits(59);
    if (!minute) return std::nullopt;
    date.minute = *minute;
    if (cursor.at_end()) return date;

    // Seconds are optional; without them the zone follows the minutes directly, as in "T10:30Z".
    if (cursor.take(':')) {
        const auto second = cursor.digits(59);
        if (!second) return std::nullopt;
        date.second = *second;
        if (cursor.take('.')) {
            const auto millis = cursor.fraction_millis();
            if (!millis) return std::nullopt;
            date.millisecond = *millis;
        }
        if (cursor.at_end()) return date;
    }
    if (!read_xmp_time_zone(cursor, date)) return std::nullopt;
    return date;
}

std::optional<std::int64_t> ParsedDate::instant_millis() const {
    using namespace std::chrono;
    // The ranges are checked again because the fields are public and parse_pdf_date does not
    // clamp: Info month "13" arrives here as 12.
    if (month < 0 || month > 11 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const year_month_day calendar_date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month + 1)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects days past the month's end, such as February 30.
    if (!calendar_date.ok()) return std::nullopt;
    const std::int64_t days = sys_days(calendar_date).time_since_epoch().count();
    // Wall-clock seconds as if the time were UTC: 2020-01-01 is 18262 days, or 1577836800 seconds.
    const std::int64_t wall_seconds = days * seconds_per_day + hour * 3600 + minute * seconds_per_minute + second;
    std::optional<std::int64_t> offset;
    if (offset_minutes) {
        if (*offset_minutes <= -minutes_per_day || *offset_minutes >= minutes_per_day) return std::nullopt;
        offset = *offset_minutes * seconds_per_minute;
    } else {
        // With no zone written, the running system's zone decides. local_offset_seconds is given
        // the wall time as if it were UTC.
        offset = local_offset_seconds(wall_seconds);
    }
    if (!offset) return std::nullopt;
    // For example, 2020-01-01T00:00:00+01:00 gives (1577836800 - 3600) * 1000 = 1577833200000.
    return (wall_seconds - *offset) * 1000 + millisecond;
}

std::optional<ParsedDate> parse_pdf_date(std::string_view text) {
    auto units = utf16_units(text);
    // All lengths and positions below count UTF-16 units.
    if (!units || !units->starts_with(u"D:")) return std::nullopt;
    if (units->ends_with(u"''")) return std::nullopt;
    // A single trailing apostrophe is dropped, so "+05'30'" reads like "+05'30".
    if (units->ends_with(u'\'')) units->pop_back();
    // Six units is "D:YYYY"; 22 is the full "D:YYYYMMDDHHmmSS+HH'mm".
    if (units->size() < 6 || units->size() > 22) return std::nullopt;

    ParsedDate date;
    int year = 0;
    for (std::size_t pos = 2; pos < 6; ++pos) {
        const auto digit = digit_at(*units, pos);
        if (!digit) return std::nullopt;
        year = year * 10 + *digit;
    }
    date.year = year;
    std::size_t pos = 6;
    const auto month = pdf_optional_pair(*units, pos, 1);
    // Each field is read only if the one before it succeeded, so any failure leaves `second`
    // empty.
    const auto day = month ? pdf_optional_pair(*units, pos, 1) : std::nullopt;
    const auto hour = day ? pdf_optional_pair(*units, pos, 0) : std::nullopt;
    const auto minute = hour ? pdf_optional_pair(*units, pos, 0) : std::nullopt;
    const auto second = minute ? pdf_optional_pair(*units, pos, 0) : std::nullopt;
    if (!second) return std::nullopt;
    // Month is not clamped here. "00" or "13" give -1 or 12, which instant_millis rejects.
    date.month = *month - 1;
    date.day = *day;
    date.hour = *hour;
    date.minute = *minute;
    date.second = *second;
    if (!parse_pdf_offset(*units, pos, date)) return std::nullopt;
    return date;
}

bool dates_equivalent(std::string_view pdf_date, std::string_view xmp_date) {
    const auto pdf = parse_pdf_date(pdf_date);
    const auto xmp = ParsedDate::from_xmp(xmp_date);
    if (!pdf || !xmp) return false;
    const auto pdf_instant = pdf->instant_millis();
    // Requiring pdf_instant keeps two dates that cannot be placed, both empty, from comparing
    // equal.
    return pdf_instant && pdf_instant == xmp->instant_millis();
}

}  // namespace zezav_ivoridovid
