#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// How many threads execute pages, each taking a range of consecutive pages at a time. The
// summary and any error are the same whatever the split.
struct ContentWorkers {
    static constexpr std::size_t max_threads = 4;
    // A range per thread would leave one thread idle while the other finishes a heavy range.
    static constexpr std::size_t ranges_per_thread = 4;

    std::size_t threads = 1;
    std::size_t pages_per_range = 0;  // 0: about ranges_per_thread ranges per thread

    // As many threads as the machine runs at once, at most max_threads.
    static ContentWorkers for_this_machine();
};

// Executes the content of every page in page order (and the appearances of its annotations) and
// records what it meets. `language_marks` are the (page, MCID) pairs whose structure elements have
// a language. Errors end the run: content nested beyond max_reference_depth (ReferenceDepth), one
// decoded stream beyond max_decoded_stream_size (ContentStreamTooLarge), all decoded content
// beyond max_total_decoded_content_size (TotalContentTooLarge), and a page that is not a
// dictionary (UnexpectedType).
Result<ContentExecutionSummary, PdfError> execute_content(const pdf_reader::Document& document,
                                                          const std::vector<PageEntry>& pages,
                                                          const std::set<LanguageMark>& language_marks,
                                                          const SafetyLimits& limits,
                                                          ContentWorkers workers = ContentWorkers::for_this_machine());

}  // namespace zezav_ivoridovid
