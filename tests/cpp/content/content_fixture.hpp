#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/content/execute_content.hpp"

namespace zezav_ivoridovid::testing {

// Where the content under test runs.
enum class Context { Page, Form, Pattern, Glyph, Appearance };

// A one-page document whose page, form (6), tiling pattern (16), Type 3 glyph procedure (19) or
// annotation appearance (21) holds the content under test, all sharing the resources of object 4.
// `extra` objects replace or add to the fixed ones by number.
class ContentDocument {
public:
    ContentDocument(Context context, std::string content);

    ContentDocument& object(std::uint32_t number, std::string body);
    ContentDocument& stream(std::uint32_t number, std::string dictionary, std::string data);
    ContentDocument& language_mark(std::int64_t mcid);
    ContentDocument& limits(SafetyLimits limits);
    // Pages after the first, each with its own content (page objects 40, 42, ..., content 41, 43, ...)
    // and the resources of object 4.
    ContentDocument& more_pages(const std::vector<std::string>& contents);
    ContentDocument& workers(ContentWorkers workers);

    std::string bytes() const;
    Result<ContentExecutionSummary, PdfError> execute() const;
    // The summary as one line per record (see describe); "error: ..." when the run ended.
    std::string digest() const;

private:
    struct StreamBody {
        std::string dictionary;
        std::string data;
    };
    std::map<std::uint32_t, std::variant<std::string, StreamBody>> objects_;
    std::set<LanguageMark> marks_;
    SafetyLimits limits_;
    ContentWorkers workers_;
    std::vector<std::uint32_t> pages_{3};
};

// One line per record: "nesting: ...", "untagged: ...", "undefined: OP @ LABEL", "xobject: ...".
std::string describe(const ContentExecutionSummary& summary);

}  // namespace zezav_ivoridovid::testing
