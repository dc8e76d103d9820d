#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Values beyond the implementation limits; each list names the indirect object holding the
// value, once per offending value, in walk order (trailer values carry 0 0).
struct ObjectLimitsSummary {
    std::vector<PdfObjectId> integers_out_of_range;
    std::vector<PdfObjectId> reals_beyond_pdfa1;
    std::vector<PdfObjectId> reals_beyond_pdfa2;
    std::vector<PdfObjectId> reals_below_minimum;
    std::vector<PdfObjectId> strings_beyond_65535;
    std::vector<PdfObjectId> strings_beyond_32767;
    std::vector<PdfObjectId> names_beyond_127;
    std::vector<PdfObjectId> arrays_beyond_8191;
    std::vector<PdfObjectId> dictionaries_beyond_4095;
    bool too_many_indirect_objects = false;
};

}  // namespace zezav_ivoridovid
