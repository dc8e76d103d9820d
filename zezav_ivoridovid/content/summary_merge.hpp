#pragma once

#include "zezav_ivoridovid/content/content_execution_summary.hpp"

namespace zezav_ivoridovid {

// Adds what executing later pages recorded to what the earlier pages recorded, so that the
// result is what one execution of all those pages in order would have recorded. Relies on every
// location text naming its page, so that the two never share a colour-space label.
void append_later_pages(ContentExecutionSummary& earlier, ContentExecutionSummary later);

}  // namespace zezav_ivoridovid
