#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

struct JsonFailure {
    std::string rule;
    std::string message;

    friend bool operator==(const JsonFailure&, const JsonFailure&) = default;
};

enum class JsonErrorKind : std::uint8_t { Parser, Operational };

struct JsonError {
    JsonErrorKind kind = JsonErrorKind::Operational;
    std::string rule;
    std::string message;

    friend bool operator==(const JsonError&, const JsonError&) = default;
};

// The JSON document of a report, members in their written order.
struct JsonValidationReport {
    std::optional<std::string> file;  // only for reports of path input
    std::string profile;              // the profile's JSON code
    bool valid = false;
    std::vector<JsonFailure> failures;
    std::optional<JsonError> error;  // only when an Operational or Parser failure exists
};

struct JsonWriteError {
    std::string message;
};

// Builds the record: the first Operational or Parser failure becomes "error" and empties
// "failures"; otherwise every failure is listed in report order.
JsonValidationReport json_report(const ValidationReport& report);

// Compact JSON text of the record; fails when a text is not valid UTF-8.
Result<std::string, JsonWriteError> write_json(const JsonValidationReport& record);

Result<std::string, JsonWriteError> to_json(const ValidationReport& report);

}  // namespace zezav_ivoridovid
