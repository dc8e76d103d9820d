#include "zezav_ivoridovid/content/execute_content.hpp"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

#include "zezav_ivoridovid/content/content_executor.hpp"
#include "zezav_ivoridovid/content/summary_merge.hpp"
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

struct PageRange {
    std::size_t first = 0;
    std::size_t end = 0;
};

// What executing one range of pages recorded. The range's own total of decoded content is at most
// what the run's total is by then, so an error it ends with is one the run meets too; whether the
// run's total is exceeded earlier is found when the ranges are joined, from `counted`.
struct RangeOutcome {
    ContentExecutionSummary summary;
    std::optional<PdfError> error;
    std::vector<DecodedContentCache::Counted> counted;
    std::exception_ptr exception;
};

RangeOutcome execute_range(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                           PageRange range, const std::set<LanguageMark>& language_marks, const SafetyLimits& limits,
                           DecodedContentCache::SharedStreams& decoded_streams) {
    // Page content is rarely drawn twice: its decoded bytes are let go after the last page of the
    // range that uses them, while forms, patterns and glyphs stay decoded for the whole run.
    struct Page {
        std::optional<pdf_reader::Dictionary> dictionary;
        std::vector<PdfObjectId> content_streams;
    };
    std::vector<Page> range_pages;
    std::map<PdfObjectId, std::size_t> page_uses;
    for (std::size_t index = range.first; index < range.end; ++index) {
        Page& page = range_pages.emplace_back(Page{pages[index].resolve(document), {}});
        if (!page.dictionary) continue;
        page.content_streams = content_stream_ids(document, *page.dictionary, limits);
        for (const PdfObjectId& id : page.content_streams) ++page_uses[id];
    }

    RangeOutcome outcome;
    ContentExecutor executor(document, language_marks, limits, decoded_streams);
    for (std::size_t index = range.first; index < range.end && !outcome.error; ++index) {
        const Page& page = range_pages[index - range.first];
        if (!page.dictionary) {
            outcome.error = PdfError{PdfError::UnexpectedType{"page is not a dictionary"}};
        } else if (auto error = executor.execute_page(*page.dictionary, pages[index].id(), index + 1)) {
            outcome.error = std::move(error);
        } else {
            for (const PdfObjectId& id : page.content_streams) {
                if (--page_uses[id] == 0) executor.decoded_content().release(id);
            }
        }
    }
    outcome.counted = executor.decoded_content().counted();
    outcome.summary = std::move(executor).take();
    return outcome;
}

std::vector<PageRange> split(std::size_t page_count, const ContentWorkers& workers) {
    std::size_t size = workers.pages_per_range;
    if (size == 0) {
        const std::size_t ranges = std::max<std::size_t>(1, workers.threads * ContentWorkers::ranges_per_thread);
        size = (page_count + ranges - 1) / ranges;
    }
    size = std::max<std::size_t>(1, size);
    std::vector<PageRange> ranges;
    for (std::size_t first = 0; first < page_count; first += size) {
        ranges.push_back({first, std::min(page_count, first + size)});
    }
    return ranges;
}

// The ranges in page order, as one execution of all pages would have recorded them.
Result<ContentExecutionSummary, PdfError> join(std::vector<RangeOutcome>& outcomes, const SafetyLimits& limits) {
    ContentExecutionSummary summary;
    std::set<PdfObjectId> counted;
    std::size_t total = 0;
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        RangeOutcome& outcome = outcomes[index];
        if (outcome.exception) std::rethrow_exception(outcome.exception);
        for (const DecodedContentCache::Counted& entry : outcome.counted) {
            if (entry.id && !counted.insert(*entry.id).second) continue;
            total += entry.size;
            if (total > limits.max_total_decoded_content_size) {
                return PdfError{PdfError::TotalContentTooLarge{limits.max_total_decoded_content_size}};
            }
        }
        if (outcome.error) return std::move(*outcome.error);
        if (index == 0) {
            summary = std::move(outcome.summary);
        } else {
            append_later_pages(summary, std::move(outcome.summary));
        }
    }
    return summary;
}

}  // namespace

ContentWorkers ContentWorkers::for_this_machine() {
    // Asking the system reads a file; the answer does not change within a process. A process
    // kept to fewer processors (taskset, a container's cpuset) gets no more threads than those.
    static const std::size_t threads = [] {
        std::size_t usable = std::thread::hardware_concurrency();
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0) usable = static_cast<std::size_t>(CPU_COUNT(&set));
        return std::clamp<std::size_t>(usable, 1, max_threads);
    }();
    return ContentWorkers{threads};
}

Result<ContentExecutionSummary, PdfError> execute_content(const pdf_reader::Document& document,
                                                          const std::vector<PageEntry>& pages,
                                                          const std::set<LanguageMark>& language_marks,
                                                          const SafetyLimits& limits, ContentWorkers workers) {
    // Threads may only share a document that no read changes any more.
    if (workers.threads > 1 && pages.size() > 1 && !document.load_every_object()) workers.threads = 1;
    const std::vector<PageRange> ranges =
        workers.threads > 1 ? split(pages.size(), workers) : std::vector<PageRange>{{0, pages.size()}};

    DecodedContentCache::SharedStreams decoded_streams;
    std::vector<RangeOutcome> outcomes(ranges.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> first_failed{ranges.size()};
    const auto work = [&] {
        for (std::size_t index = next++; index < ranges.size(); index = next++) {
            if (index > first_failed.load()) continue;  // an earlier range has ended the run
            RangeOutcome& outcome = outcomes[index];
            try {
                outcome = execute_range(document, pages, ranges[index], language_marks, limits, decoded_streams);
            } catch (...) {
                outcome.exception = std::current_exception();
            }
            if (outcome.error || outcome.exception) {
                std::size_t failed = first_failed.load();
                while (index < failed && !first_failed.compare_exchange_weak(failed, index)) {
                }
            }
        }
    };
    const std::size_t threads = std::min(workers.threads, ranges.size());
    std::vector<std::thread> helpers;
    helpers.reserve(threads);
    for (std::size_t count = 1; count < threads; ++count) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer threads do the same work
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    return join(outcomes, limits);
}

}  // namespace zezav_ivoridovid
