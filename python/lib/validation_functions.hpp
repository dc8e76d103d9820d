#pragma once

#include "python/lib/python_api.hpp"

namespace revod {

// The module's four functions, in the order they are added to the module.
PyMethodDef* validation_functions();

}  // namespace revod
