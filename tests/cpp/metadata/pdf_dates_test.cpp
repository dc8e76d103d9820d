#include "zezav_ivoridovid/metadata/pdf_dates.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zezav_ivoridovid {
namespace {

// Sets the process time zone for one test and restores the previous one afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// Central European time without tz data: +01:00, +02:00 from the last Sunday of March at 02:00
// to the last Sunday of October at 03:00.
constexpr const char* central_european = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(PdfDate, ReadsFieldsAndZones) {
    const struct {
        const char* text;
        std::optional<ParsedDate> expected;
    } cases[] = {
        {"D:2024", ParsedDate{2024, 0, 1, 0, 0, 0, 0, std::nullopt}},
        {"D:20240102030405+01'00'", ParsedDate{2024, 0, 2, 3, 4, 5, 0, 60}},
        {"D:20240102030405+01'00", ParsedDate{2024, 0, 2, 3, 4, 5, 0, 60}},
        {"D:20240102030405-05'30'", ParsedDate{2024, 0, 2, 3, 4, 5, 0, -330}},
        {"D:20240102030405+01", ParsedDate{2024, 0, 2, 3, 4, 5, 0, 60}},
        {"D:20240102030405Z", ParsedDate{2024, 0, 2, 3, 4, 5, 0, 0}},
        {"D:202401", ParsedDate{2024, 0, 1, 0, 0, 0, 0, std::nullopt}},
        {"D:2024Z", ParsedDate{2024, 0, 1, 0, 0, 0, 0, 0}},
        // Arabic-Indic digits are digits too.
        {"D:\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4", ParsedDate{2024, 0, 1, 0, 0, 0, 0, std::nullopt}},
        {"D:20240102030405+01'00''", std::nullopt},  // two trailing apostrophes
        {"D:20240102030405Z00'00'", ParsedDate{2024, 0, 2, 3, 4, 5, 0, 0}},  // the zero offset written out
        {"D:20240102030405Z00", ParsedDate{2024, 0, 2, 3, 4, 5, 0, 0}},
        {"D:20240102030405Z01'00'", std::nullopt},  // "Z" with another offset contradicts itself
        {"D:202", std::nullopt},
        {"D:20240102030405+01'00'00", std::nullopt},  // longer than 22 units
        {"20240102030405", std::nullopt},
        {"D:2024010", std::nullopt},  // a lone digit is no pair
        {"D:20240102030405+1", std::nullopt},
        {"D:20240102030405+01:00", std::nullopt},
        {"D:2024 ", std::nullopt},
        {"D:\xFF" "2024", std::nullopt},  // not UTF-8
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_pdf_date(c.text), c.expected) << c.text;
}

TEST(XmpDate, ReadsEachStageAndClamps) {
    const struct {
        const char* text;
        std::optional<ParsedDate> expected;
    } cases[] = {
        {"2024", ParsedDate{2024, 0, 1, 0, 0, 0, 0, std::nullopt}},
        {"2024-03", ParsedDate{2024, 2, 1, 0, 0, 0, 0, std::nullopt}},
        {"2024-01-02T02:04", ParsedDate{2024, 0, 2, 2, 4, 0, 0, std::nullopt}},
        {"2024-01-02T02:04:05Z", ParsedDate{2024, 0, 2, 2, 4, 5, 0, 0}},
        {"2024-01-02T02:04:05.1234+05:30", ParsedDate{2024, 0, 2, 2, 4, 5, 123, 330}},
        {"2024-01-02T02:04:05.5-01:00", ParsedDate{2024, 0, 2, 2, 4, 5, 500, -60}},
        {"2024-01-02T02:04+01:00", ParsedDate{2024, 0, 2, 2, 4, 0, 0, 60}},
        {"-0044-03-15", ParsedDate{-44, 2, 15, 0, 0, 0, 0, std::nullopt}},
        {"123456-13-00T25:61:99", ParsedDate{9999, 11, 1, 23, 59, 59, 0, std::nullopt}},
        {"99999999999999999999999", ParsedDate{9999, 0, 1, 0, 0, 0, 0, std::nullopt}},
        {"2024-01-02Z", std::nullopt},  // a zone needs a time
        {"2024-01-02T02:04:05.", std::nullopt},
        {"2024-01-02T02:04:05+0100", std::nullopt},
        {"2024-01-02T02:04:05Z ", std::nullopt},
        {"2024-", std::nullopt},
        {"2024/01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsedDate::from_xmp(c.text), c.expected) << c.text;
}

TEST(DatesEquivalent, ComparesInstants) {
    const ScopedTimeZone zone(central_european);
    const struct {
        const char* pdf;
        const char* xmp;
        bool equivalent;
    } cases[] = {
        {"D:20240102030405+01'00'", "2024-01-02T02:04:05Z", true},
        {"D:20240102030405+01'00'", "2024-01-02T03:04:05+01:00", true},
        {"D:20240102030405+01'00''", "2024-01-02T02:04:05Z", false},
        {"D:20240102030405Z", "2024-01-02T03:04:05.001+01:00", false},  // a millisecond apart
        {"D:2024", "2024-01-01T00:00:00", true},                         // both local
        {"D:2024", "2023-12-31T23:00:00Z", true},                        // local is +01:00 in winter
        {"D:20240701120000", "2024-07-01T10:00:00Z", true},              // summer time
        {"D:20240331023000", "2024-03-31T01:30:00Z", true},              // in the gap: offset before it
        {"D:20241027023000", "2024-10-27T00:30:00Z", true},              // repeated hour: the earlier one
        {"D:20240230", "2024-02-30", false},                             // no such day
        {"D:20240102250000Z", "2024-01-02T23:59Z", false},               // no such hour
        {"D:20240102030405+24'00'", "2024-01-01T03:04:05Z", false},      // no such offset
        {"D:20240102", "not a date", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dates_equivalent(c.pdf, c.xmp), c.equivalent) << c.pdf << " / " << c.xmp;
}

}  // namespace
}  // namespace zezav_ivoridovid
