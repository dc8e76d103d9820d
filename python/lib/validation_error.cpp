#include "python/lib/validation_error.hpp"

#include "python/lib/python_values.hpp"

namespace revod {
namespace {

PyObject* error_class = nullptr;  // kept for the interpreter's lifetime

}  // namespace

bool create_validation_error_class() {
    error_class = PyErr_NewException("_revod.ValidationError", PyExc_Exception, nullptr);
    return error_class != nullptr;
}

PyObject* validation_error_class() { return error_class; }

PyObject* raise_validation_error(const zezav_ivoridovid::ValidationError& error) {
    OwnedRef text(new_text(error.display()));
    if (text) PyErr_SetObject(error_class, text.get());
    return nullptr;
}

}  // namespace revod
