#pragma once

#include <span>
#include <string_view>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/rules/profile_set.hpp"

namespace zezav_ivoridovid {

// One row of a rule table: everything about a rule but the code that judges it.
struct Rule {
    // As the rule is written, in its PDF/A-1 or PDF/UA-1 form; reported_rule_id (report/) gives what a
    // PDF/A-2 or PDF/A-3 report shows.
    std::string_view id;
    FailureCategory category;
    ProfileSet profiles;  // the only profiles under which the rule can report
    // The message, or its pattern with {} where the rule fills in values.
    std::string_view message;
    // A condition the rule applies itself, beyond its profiles; empty when there is none.
    std::string_view gating = {};
    // Where the standards state the requirement, one "ISO 19005-N c.c.c" or "ISO 14289-1 c.c" per part the
    // row's profiles come from, joined by "; ".
    std::string_view clause = {};
    // What the rule checks and how a producer usually fixes it, in plain words.
    std::string_view explanation = {};
};

// The rule table of one area and the source file that holds it.
struct RuleArea {
    std::string_view file;
    std::span<const Rule* const> rules;
};

}  // namespace zezav_ivoridovid
