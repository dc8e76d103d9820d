#pragma once

#include <optional>

#include "python/lib/python_api.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace revod {

// ValidationProfile and FailureCategory: one shared instance per member, reachable as class
// constants; int() gives the ordinal; == and != between members, NotImplemented otherwise.
bool ready_enumeration_classes();
PyTypeObject& profile_class();
PyTypeObject& category_class();

// New references to the shared member instances.
PyObject* profile_member(zezav_ivoridovid::ValidationProfile profile);
PyObject* category_member(zezav_ivoridovid::FailureCategory category);

// The profile an object stands for, when it is a ValidationProfile.
std::optional<zezav_ivoridovid::ValidationProfile> profile_of(PyObject* object);

}  // namespace revod
