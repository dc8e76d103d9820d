/*
 * Prints a validation failure as its rule id, bracketed category and message, plus the object
 * number and generation when one is named.
 */
#pragma once

#include <ostream>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Readable failures in assertion messages.
inline void PrintTo(const ValidationFailure& failure, std::ostream* out) {
    *out << failure.rule_id << " [" << debug_text(failure.category) << "] " << failure.message;
    // Only failures tied to an object get the numbers suffix.
    if (failure.object_id) *out << " (" << failure.object_id->object_number << " " << failure.object_id->generation << ")";
}

}  // namespace zezav_ivoridovid
