#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "python/lib/python_api.hpp"

namespace revod {

// A Python object that owns one C++ value. Every class of the module is one of these.
template <typename T>
struct ValueObject {
    PyObject_HEAD
    T value;
};

// A new object of `type` holding `value`, or nullptr with the Python error set. The value is
// built before the object exists, so nothing can throw between allocation and construction.
template <typename T>
PyObject* wrap_value(PyTypeObject& type, T value) {
    static_assert(std::is_nothrow_move_constructible_v<T>);
    auto* object = PyObject_New(ValueObject<T>, &type);
    if (object == nullptr) return nullptr;
    new (&object->value) T(std::move(value));
    return reinterpret_cast<PyObject*>(object);
}

template <typename T>
T& value_of(PyObject* object) {
    return reinterpret_cast<ValueObject<T>*>(object)->value;
}

template <typename T>
void deallocate_value(PyObject* object) {
    value_of<T>(object).~T();
    Py_TYPE(object)->tp_free(object);
}

}  // namespace revod
