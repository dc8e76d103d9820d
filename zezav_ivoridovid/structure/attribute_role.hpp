#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// True when the attribute object (a dictionary or stream, or an array of them; entries are
// resolved, at most max_object_count examined) has a /Role entry that is not null. Only the
// depth error fails.
Result<bool, PdfError> attributes_contain_role(const pdf_reader::Document& document,
                                               const pdf_reader::Object& attributes, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
