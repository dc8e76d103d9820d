#pragma once

#include "pdf_reader/object/object.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Measures an object of the object model, and everything it contains, against the
// implementation limits; used for objects the raw byte walk did not measure (for example those
// stored in object streams). References are not followed.
void collect_model_value_findings(const pdf_reader::Object& object, PdfObjectId id, ObjectLimitsSummary& summary);

}  // namespace zezav_ivoridovid
