/*
 * Makes Python str, int and bool values as new references, or returns null with the error set.
 */
#include "python/lib/python_values.hpp"

namespace revod {

PyObject* new_text(std::string_view utf8) {
    return PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace");
}

PyObject* new_unsigned(std::uint64_t value) { return PyLong_FromUnsignedLongLong(value); }

PyObject* new_bool(bool value) { return PyBool_FromLong(value ? 1 : 0); }

}  // namespace revod
