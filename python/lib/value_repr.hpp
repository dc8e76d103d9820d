#pragma once

#include "python/lib/boundary.hpp"
#include "python/lib/python_values.hpp"
#include "python/lib/value_object.hpp"
#include "zezav_ivoridovid/report/render_repr.hpp"

namespace revod {

// The tp_repr slot of a class holding a T: the repr text the core writes for T.
template <typename T>
PyObject* value_repr(PyObject* self) {
    return guarded([&] { return new_text(zezav_ivoridovid::repr_text(value_of<T>(self))); });
}

}  // namespace revod
