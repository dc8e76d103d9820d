#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/icc_based/devicen.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::icc_based {

// Tests every DeviceN array among the document's indirect objects, used or not: each object in
// ascending id order, its arrays, dictionary values and stream-dictionary values at any depth,
// with its own id on the findings. References are not followed: the object they name is walked
// as an object of its own. Fails only with ReferenceDepth.
std::optional<PdfError> inspect_devicen_objects(const pdf_reader::Document& document, const SafetyLimits& limits,
                                                DeviceNFindings& findings);

}  // namespace zezav_ivoridovid::icc_based
