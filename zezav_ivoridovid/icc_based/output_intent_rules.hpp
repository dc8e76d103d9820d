#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// The colour space of the PDF/A output intent's ICC profile (four characters, e.g. "RGB "):
// the last GTS_PDFA1/2/3 intent with a destination profile stream decides; none when that
// profile has no readable header or there is no such intent.
std::optional<std::string> pdfa_output_color_space(const OutputIntentsSummary& output_intents);

// The output-intent rules over the facts that document preparation gathered.
void validate_output_intents(ValidationProfile profile, const PdfDocument& document,
                             std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
