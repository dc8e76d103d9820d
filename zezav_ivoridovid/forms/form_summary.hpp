#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// What the interactive form and the page widgets showed, one list per finding, each in visiting
// order.
struct FormSummary {
    std::vector<RuleFailure> need_appearances;          // the AcroForm asks viewers to draw fields
    std::vector<RuleFailure> widget_without_appearance; // a widget without /AP and with an area
    std::vector<RuleFailure> widget_without_tu_or_alt;  // a visible widget with no description
    std::vector<RuleFailure> widget_not_tagged_form;    // a visible widget outside a Form element
    std::vector<RuleFailure> tu_without_language;       // a field's /TU without a language
    std::vector<RuleFailure> dynamic_xfa;               // the AcroForm holds dynamic XFA
};

}  // namespace zezav_ivoridovid
