#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/syntax/revision_walk.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// Where the walked revisions end: just past the `%%EOF` and its EOL marker that follow a
// `startxref` naming one of their sections. Such a text inside the data of one of `streams` is
// stream content, not a revision's end.
std::set<std::uint64_t> find_revision_ends(std::string_view bytes, const std::vector<Revision>& revisions,
                                           const std::map<PdfObjectId, RawStreamLocation>& streams);

}  // namespace zezav_ivoridovid
