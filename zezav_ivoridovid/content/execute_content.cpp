#include "zezav_ivoridovid/content/execute_content.hpp"

#include <cstddef>
#include <map>
#include <utility>

#include "zezav_ivoridovid/content/content_executor.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {
namespace {

// The streams that a page's /Contents reaches through references.
std::vector<PdfObjectId> content_stream_ids(const pdf_reader::Document& document, const pdf_reader::Dictionary& page,
                                            const SafetyLimits& limits) {
    std::vector<PdfObjectId> ids;
    const pdf_reader::Object& contents = page.get("Contents");
    if (const auto reference = contents.as_reference()) ids.push_back(to_pdf_object_id(*reference));
    auto resolved = resolve_optional(document, contents, limits.max_reference_depth);
    if (!resolved || !resolved.value() || !resolved.value()->is_array()) return ids;
    for (const pdf_reader::Object& element : *resolved.value()->as_array()) {
        if (const auto reference = element.as_reference()) ids.push_back(to_pdf_object_id(*reference));
    }
    return ids;
}

}  // namespace

Result<ContentExecutionSummary, PdfError> execute_content(const pdf_reader::Document& document,
                                                          const std::vector<PageEntry>& pages,
                                                          const std::set<LanguageMark>& language_marks,
                                                          const SafetyLimits& limits) {
    // Page content is rarely drawn twice: its decoded bytes are let go after the last page that
    // uses them, while forms, patterns and glyphs stay decoded for the whole run.
    std::map<PdfObjectId, std::size_t> page_uses;
    for (const PageEntry& entry : pages) {
        if (const auto page = entry.resolve(document)) {
            for (const PdfObjectId& id : content_stream_ids(document, *page, limits)) ++page_uses[id];
        }
    }

    ContentExecutor executor(document, language_marks, limits);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const auto page = pages[index].resolve(document);
        if (!page) return PdfError{PdfError::UnexpectedType{"page is not a dictionary"}};
        if (auto error = executor.execute_page(*page, pages[index].id(), index + 1)) return std::move(*error);
        for (const PdfObjectId& id : content_stream_ids(document, *page, limits)) {
            if (--page_uses[id] == 0) executor.decoded_content().release(id);
        }
    }
    return std::move(executor).take();
}

}  // namespace zezav_ivoridovid
