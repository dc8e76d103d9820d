#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "zezav_ivoridovid/syntax/object_table_view.hpp"
#include "zezav_ivoridovid/syntax/scan_budget.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// Where the data of the stream whose dictionary starts at `value_start` begins and ends, and the
// /Length written in the dictionary; nothing when the object has no `stream` keyword before its
// `endobj` or no EOL marker after it.
std::optional<RawStreamLocation> locate_stream(std::string_view bytes, std::size_t value_start,
                                               const ObjectTableView& document, ScanBudget& budget);

// The last /Length written between `text_start` and `text_end`: a number, or a reference to a
// non-negative integer object.
std::optional<std::int64_t> declared_length(std::string_view bytes, std::size_t text_start, std::size_t text_end,
                                            const ObjectTableView& document);

}  // namespace zezav_ivoridovid
