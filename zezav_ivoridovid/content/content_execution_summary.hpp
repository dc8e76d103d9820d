#pragma once

namespace zezav_ivoridovid {

// What executing the page content recorded: fonts, colour spaces, images, marked content.
// The inspection that fills it is not written yet; until then it records nothing.
struct ContentExecutionSummary {};

}  // namespace zezav_ivoridovid
