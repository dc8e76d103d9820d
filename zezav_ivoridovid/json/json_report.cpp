/*
 * Turns a validation report into the JSON record and then into compact text. `json_report` decides
 * the content, and `write_json` serialises it with nlohmann's ordered_json so that members appear
 * in the order they are set. `to_json` chains the two steps.
 */
#include "zezav_ivoridovid/json/json_report.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

using OrderedJson = nlohmann::ordered_json;

bool is_error_category(FailureCategory category) {
    return category == FailureCategory::Operational || category == FailureCategory::Parser;
}

// Operational is the fallback for every kind that is not Parser.
std::string_view kind_text(JsonErrorKind kind) { return kind == JsonErrorKind::Parser ? "parser" : "operational"; }

}  // namespace

JsonValidationReport json_report(const ValidationReport& report) {
    JsonValidationReport record;
    // The path bytes are decoded lossily, so a path that is not valid UTF-8 still yields a file
    // name.
    if (report.path) record.file = decode_utf8_lossy(*report.path);
    record.profile = std::string(json_code(report.profile));
    record.valid = report.is_compliant;
    // Only the first Operational or Parser failure in report order is used; later ones are
    // dropped.
    const auto first_error = std::ranges::find_if(
        report.failures, [](const ValidationFailure& failure) { return is_error_category(failure.category); });
    if (first_error != report.failures.end()) {
        const JsonErrorKind kind =
            first_error->category == FailureCategory::Parser ? JsonErrorKind::Parser : JsonErrorKind::Operational;
        record.error = JsonError{kind, first_error->rule_id, first_error->message};
        // Returning here leaves `failures` empty, so the error replaces the whole failure list.
        return record;
    }
    // Without an error, every failure is kept, including duplicates, in report order.
    record.failures.reserve(report.failures.size());
    for (const ValidationFailure& failure : report.failures) record.failures.push_back({failure.rule_id, failure.message});
    return record;
}

Result<std::string, JsonWriteError> write_json(const JsonValidationReport& record) {
    try {
        // ordered_json keeps insertion order, which fixes the written order: file, profile, valid,
        // failures and then error.
        OrderedJson document = OrderedJson::object();
        if (record.file) document["file"] = *record.file;
        document["profile"] = record.profile;
        document["valid"] = record.valid;
        OrderedJson failures = OrderedJson::array();
        for (const JsonFailure& failure : record.failures) {
            OrderedJson entry = OrderedJson::object();
            entry["rule"] = failure.rule;
            entry["message"] = failure.message;
            failures.push_back(std::move(entry));
        }
        // "failures" is always written, as an empty array when there are none or when an error was
        // recorded.
        document["failures"] = std::move(failures);
        if (record.error) {
            OrderedJson error = OrderedJson::object();
            error["kind"] = kind_text(record.error->kind);
            error["rule"] = record.error->rule;
            error["message"] = record.error->message;
            document["error"] = std::move(error);
        }
        // The default dump throws on a string that is not valid UTF-8; the handler below turns
        // that into a JsonWriteError.
        return document.dump();
    } catch (const OrderedJson::exception& error) {
        return JsonWriteError{error.what()};
    }
}

Result<std::string, JsonWriteError> to_json(const ValidationReport& report) { return write_json(json_report(report)); }

}  // namespace zezav_ivoridovid
