/*
 * Declares the check that adds font dictionary failures from a font embedding summary to
 * `failures`, under the given validation profile.
 */
#pragma once

#include <vector>

#include "zezav_ivoridovid/font_embedding/font_embedding_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

void validate_font_dictionaries(ValidationProfile profile, const FontEmbeddingSummary& summary,
                                std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
