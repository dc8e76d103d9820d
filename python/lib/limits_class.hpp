#pragma once

#include <optional>

#include "python/lib/python_api.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace revod {

// SafetyLimits: the one class Python code constructs; six read-write limits.
bool ready_limits_class();
PyTypeObject& limits_class();

// The limits an object holds, when it is a SafetyLimits.
std::optional<zezav_ivoridovid::SafetyLimits> limits_of(PyObject* object);

}  // namespace revod
