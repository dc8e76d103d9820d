#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/syntax/raw_value.hpp"
#include "zezav_ivoridovid/syntax/revision_walk.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// The bytes of the string elements of the last /ID entry, when that entry is an array.
std::optional<std::string> trailer_id(const RawValue& trailer);

// The last revision in file order gives `last_trailer_id`; for a linearized file the first gives
// `first_page_trailer_id`.
void read_trailer_ids(const std::vector<Revision>& revisions, HeaderSummary& header);

}  // namespace zezav_ivoridovid
