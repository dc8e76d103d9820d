/*
 * Maps each failure category to its member name for debug output; a value outside the enumeration
 * reads as "Conformance".
 */
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

std::string_view debug_text(FailureCategory category) {
    switch (category) {
        case FailureCategory::Operational: return "Operational";
        case FailureCategory::Parser: return "Parser";
        case FailureCategory::Metadata: return "Metadata";
        case FailureCategory::Conformance: return "Conformance";
    }
    // Reached only by a value outside the four enumerators, since the switch covers all of them.
    return "Conformance";
}

}  // namespace zezav_ivoridovid
