#pragma once

namespace zezav_ivoridovid {

// Font dictionary, font program, CMap and Unicode-mapping findings.
// The inspection that fills it is not written yet; until then it records nothing.
struct FontEmbeddingSummary {};

}  // namespace zezav_ivoridovid
