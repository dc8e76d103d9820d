#pragma once

#include "python/lib/python_api.hpp"

namespace revod {

// ValidationProfile.rules(): the rule table as the profile reports it.
PyMethodDef& profile_rules_method();

}  // namespace revod
