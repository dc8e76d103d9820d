#pragma once

// The one place that includes the interpreter's C API, for PyPy (cpyext) and CPython alike.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <utility>

namespace revod {

// An owned (new) reference, released when it goes out of scope.
class OwnedRef {
public:
    OwnedRef() = default;
    explicit OwnedRef(PyObject* object) : object_(object) {}
    OwnedRef(const OwnedRef&) = delete;
    OwnedRef& operator=(const OwnedRef&) = delete;
    OwnedRef(OwnedRef&& other) noexcept : object_(other.release()) {}
    OwnedRef& operator=(OwnedRef&& other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~OwnedRef() { Py_XDECREF(object_); }

    PyObject* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Hands the reference to the caller (for returning it or letting a call steal it).
    PyObject* release() { return std::exchange(object_, nullptr); }

private:
    PyObject* object_ = nullptr;
};

// A new reference to an object the caller only borrows.
inline PyObject* new_reference(PyObject* object) {
    Py_INCREF(object);
    return object;
}

}  // namespace revod
