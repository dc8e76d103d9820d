#pragma once

#include "python/lib/python_api.hpp"
#include "python/lib/value_object.hpp"

namespace revod {

// The parts every class of the module shares: a qualified name, a docstring, the deallocator
// of its C++ value, no construction from Python (a class may set its own tp_new afterwards)
// and no subclassing.
void describe_class_slots(PyTypeObject& type, const char* qualified_name, Py_ssize_t basic_size,
                          destructor deallocate, const char* doc);

template <typename T>
void describe_class(PyTypeObject& type, const char* qualified_name, const char* doc) {
    describe_class_slots(type, qualified_name, sizeof(ValueObject<T>), deallocate_value<T>, doc);
}

// Readies the class; false with the Python error set when that fails.
bool finish_class(PyTypeObject& type);

// Adds a class attribute after the class is ready; takes over the reference `value`.
bool add_class_constant(PyTypeObject& type, const char* name, PyObject* value);

// Adds a method whose function receives the instance as its one argument (METH_O).
// Methods are added this way rather than through tp_methods because PyPy drops the
// docstrings, and so the text signatures, of tp_methods entries.
bool add_method(PyTypeObject& type, PyMethodDef& method);

// For a method added by add_method: false with a TypeError when `instance` is not of `type`.
bool check_instance(PyObject* instance, PyTypeObject& type, const char* method_name);

}  // namespace revod
