/*
 * Converts the arguments of functions called from Python into C++ values; each converter either
 * fills `out` and returns true or leaves a Python error set and returns false. argument_context
 * builds the prefix naming function and parameter. name_argument_in_error puts that prefix before
 * an error some API call already raised, while errors the converters raise themselves carry the
 * prefix from the start.
 */
#include "python/lib/arguments.hpp"

#include "python/lib/enumeration_classes.hpp"
#include "python/lib/limits_class.hpp"

namespace revod {

void name_argument_in_error(const std::string& context) {
    PyObject* raw_type = nullptr;
    PyObject* raw_value = nullptr;
    PyObject* raw_traceback = nullptr;
    // PyErr_Fetch clears the error and hands its three references over here; every path below
    // either restores them or releases them through OwnedRef.
    PyErr_Fetch(&raw_type, &raw_value, &raw_traceback);
    const bool reworded =
        raw_type == PyExc_TypeError || raw_type == PyExc_ValueError || raw_type == PyExc_OverflowError;
    if (!reworded) {
        PyErr_Restore(raw_type, raw_value, raw_traceback);
        return;
    }
    // Normalizing turns the value into an exception instance, so str() of it gives the message
    // rather than a raw argument tuple.
    PyErr_NormalizeException(&raw_type, &raw_value, &raw_traceback);
    OwnedRef type(raw_type);
    OwnedRef value(raw_value);
    OwnedRef traceback(raw_traceback);
    OwnedRef message(value ? PyObject_Str(value.get()) : nullptr);
    if (!message) return;  // the error of PyObject_Str is pending instead
    // Replaces the error with a new one of the same type whose text is the context, a colon and
    // the old message; the old value and traceback are released as the OwnedRefs go out of scope.
    PyErr_Format(type.get(), "%s: %U", context.c_str(), message.get());
}

std::string argument_context(const char* function, const char* parameter) {
    return std::string(function) + "() argument '" + parameter + "'";
}

bool convert_unsigned_value(PyObject* value, std::uint64_t maximum, std::uint64_t& out, const std::string& context) {
    OwnedRef integer(PyNumber_Index(value));
    if (!integer) {
        name_argument_in_error(context);
        return false;
    }
    const unsigned long long wide = PyLong_AsUnsignedLongLong(integer.get());
    // All ones is both a valid result (2**64 - 1) and the error mark, so only a pending error
    // tells them apart; negative or wider ints fail here with OverflowError.
    if (wide == static_cast<unsigned long long>(-1) && PyErr_Occurred()) {
        name_argument_in_error(context);
        return false;
    }
    // Narrower targets are checked here: with a uint16_t maximum of 65535, the value 70000 passes
    // the 64-bit conversion but is refused.
    if (wide > maximum) {
        PyErr_Format(PyExc_OverflowError, "%s: int too big to convert", context.c_str());
        return false;
    }
    out = wide;
    return true;
}

bool convert_path(PyObject* value, std::filesystem::path& out, const char* function) {
    // PyOS_FSPath gives the protocol's own error for other types on both interpreters;
    // the converter then encodes a str with the file-system encoding.
    OwnedRef path(PyOS_FSPath(value));
    PyObject* raw_encoded = nullptr;
    if (!path || PyUnicode_FSConverter(path.get(), &raw_encoded) == 0) {
        name_argument_in_error(argument_context(function, "path"));
        return false;
    }
    OwnedRef encoded(raw_encoded);
    out = std::filesystem::path(
        std::string(PyBytes_AS_STRING(encoded.get()), static_cast<std::size_t>(PyBytes_GET_SIZE(encoded.get()))));
    return true;
}

bool convert_bytes(PyObject* value, std::string& out, const char* function) {
    // PyBytes_Check also accepts bytes subclasses; bytearray and memoryview are refused.
    if (!PyBytes_Check(value)) {
        PyErr_Format(PyExc_TypeError, "%s: expected bytes, not %s", argument_context(function, "data").c_str(),
                     Py_TYPE(value)->tp_name);
        return false;
    }
    out.assign(PyBytes_AS_STRING(value), static_cast<std::size_t>(PyBytes_GET_SIZE(value)));
    return true;
}

bool convert_profile(PyObject* value, std::optional<zezav_ivoridovid::ValidationProfile>& out, const char* function) {
    if (value == Py_None) {
        out.reset();
        return true;
    }
    out = profile_of(value);
    if (out) return true;
    PyErr_Format(PyExc_TypeError, "%s: expected ValidationProfile or None, not %s",
                 argument_context(function, "profile").c_str(), Py_TYPE(value)->tp_name);
    return false;
}

bool convert_limits(PyObject* value, zezav_ivoridovid::SafetyLimits& out, const char* function) {
    if (value == Py_None) {
        out = {};
        return true;
    }
    if (const auto limits = limits_of(value)) {
        out = *limits;
        return true;
    }
    PyErr_Format(PyExc_TypeError, "%s: expected SafetyLimits or None, not %s",
                 argument_context(function, "limits").c_str(), Py_TYPE(value)->tp_name);
    return false;
}

}  // namespace revod
