#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::unicode_names {

// The names that fonts, colour spaces and resource dictionaries carry and that are not valid
// UTF-8 once #-decoded, over everything each page's resources and annotation appearances reach
// (forms, patterns, Type 3 glyph resources, soft masks), whether content draws it or not. Each
// finding names the indirect object that holds the name; they are ordered by object id, then
// message, without repeats. Only the depth error ends the walk: resources nested deeper than
// max_reference_depth.
Result<std::vector<RuleFailure>, PdfError> inspect(const pdf_reader::Document& document,
                                                   const std::vector<PageEntry>& pages, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::unicode_names
