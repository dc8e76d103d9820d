#pragma once

#include <exception>
#include <new>
#include <optional>
#include <utility>

#include "python/lib/python_api.hpp"

namespace revod {

// Sets the Python error for a C++ exception that reached the binding.
inline void raise_for_current_exception() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& error) {
        PyErr_Format(PyExc_RuntimeError, "internal error: %s", error.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "internal error");
    }
}

// Runs the body of a function the interpreter calls; no C++ exception may cross into the
// interpreter, so any that escapes becomes a Python error and `failed` is returned.
template <typename Body, typename Value = decltype(std::declval<Body>()())>
Value guarded(Body&& body, Value failed) noexcept {
    try {
        return body();
    } catch (...) {
        raise_for_current_exception();
        return failed;
    }
}

template <typename Body>
PyObject* guarded(Body&& body) noexcept {
    return guarded(std::forward<Body>(body), static_cast<PyObject*>(nullptr));
}

// Runs work with the interpreter lock released. The work must not touch Python objects;
// an exception it throws is carried past the lock and rethrown once the lock is retaken.
template <typename Work>
auto without_interpreter_lock(Work&& work) {
    std::optional<decltype(work())> result;
    std::exception_ptr failure;
    Py_BEGIN_ALLOW_THREADS
    try {
        result.emplace(work());
    } catch (...) {
        failure = std::current_exception();
    }
    Py_END_ALLOW_THREADS
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
}

}  // namespace revod
