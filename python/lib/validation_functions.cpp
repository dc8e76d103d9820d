/*
 * Defines the module's four validation functions, which differ only in input kind (path or bytes)
 * and in core entry. Each goes through call_entry. While holding the interpreter lock, call_entry
 * parses (input, profile=None, limits=None) and converts every argument into a RunArguments of
 * plain C++ values. It then runs the entry with the lock released, and either wraps the result or
 * raises ValidationError. convert_input and wrap_result are overloads, picked by the Input type
 * and the entry's return type.
 */
#include "python/lib/validation_functions.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "python/lib/arguments.hpp"
#include "python/lib/boundary.hpp"
#include "python/lib/record_classes.hpp"
#include "python/lib/report_class.hpp"
#include "python/lib/validation_error.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace revod {
namespace {

namespace core = zezav_ivoridovid;

// Everything a run needs, converted and copied while the interpreter lock is held.
template <typename Input>
struct RunArguments {
    Input input;
    // An empty profile leaves the choice to the core entry; the docstrings say the document's
    // declared profile is then used.
    std::optional<core::ValidationProfile> profile;
    core::SafetyLimits limits;
};

// Forwards to convert_path, so that call_entry can call convert_input for either input kind.
bool convert_input(PyObject* value, std::filesystem::path& out, const char* function) {
    return convert_path(value, out, function);
}

// Bytes are copied once, into the buffer the document then shares.
bool convert_input(PyObject* value, std::shared_ptr<const std::string>& out, const char* function) {
    // The Python bytes are copied out here, while the lock is still held.
    std::string bytes;
    if (!convert_bytes(value, bytes, function)) return false;
    out = std::make_shared<const std::string>(std::move(bytes));
    return true;
}

using SharedBytes = std::shared_ptr<const std::string>;

// validate_pdf entries return a ValidationReport and is_pdf_compliant entries return a
// ComplianceResult; overload resolution picks the matching wrapper.
PyObject* wrap_result(core::ValidationReport report) { return wrap_report(std::move(report)); }
PyObject* wrap_result(core::ComplianceResult result) { return wrap_compliance(result); }

// Parses (input, profile=None, limits=None), runs `entry` with the lock released and wraps
// its result, or raises _revod.ValidationError with the run's error text.
template <typename Input, typename Entry>
PyObject* call_entry(PyObject* args, PyObject* kwargs, const char* function, const char* input_name, Entry entry) {
    return guarded([&]() -> PyObject* {
        // The first keyword is the caller's input_name ("path" or "data"), so Python can pass the
        // input by that name.
        const char* keywords[] = {input_name, "profile", "limits", nullptr};
        // One required object and two optional ones; the text after the colon names the function
        // in error messages, as in "O|OO:validate_pdf".
        const std::string format = std::string("O|OO:") + function;
        PyObject* input = nullptr;
        // Omitted options default to None, so the converters see the same value whether an option
        // was left out or passed as None.
        PyObject* profile = Py_None;
        PyObject* limits = Py_None;
        if (!PyArg_ParseTupleAndKeywords(args, kwargs, format.c_str(), const_cast<char**>(keywords), &input, &profile,
                                         &limits))
            return nullptr;
        // After these conversions run no longer refers to any Python object, which is what lets
        // the entry run without the lock.
        RunArguments<Input> run;
        if (!convert_input(input, run.input, function) || !convert_profile(profile, run.profile, function) ||
            !convert_limits(limits, run.limits, function))
            return nullptr;
        // The entry runs with only C++ values, so the Python API is never touched while the lock
        // is released.
        auto result = without_interpreter_lock([&] { return entry(run.input, run.profile, run.limits); });
        // The core error is turned into ValidationError; raise_validation_error always returns
        // nullptr.
        if (!result) return raise_validation_error(result.error());
        return wrap_result(std::move(result).value());
    });
}

PyObject* is_pdf_compliant(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_entry<std::filesystem::path>(args, kwargs, "is_pdf_compliant", "path", core::is_pdf_compliant);
}

PyObject* is_pdf_compliant_bytes(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_entry<SharedBytes>(args, kwargs, "is_pdf_compliant_bytes", "data", [](auto&&... arguments) {
        return core::is_pdf_compliant_bytes(arguments...);
    });
}

PyObject* validate_pdf(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_entry<std::filesystem::path>(args, kwargs, "validate_pdf", "path", core::validate_pdf);
}

PyObject* validate_pdf_bytes(PyObject*, PyObject* args, PyObject* kwargs) {
    return call_entry<SharedBytes>(args, kwargs, "validate_pdf_bytes", "data", [](auto&&... arguments) {
        return core::validate_pdf_bytes(arguments...);
    });
}

// METH_KEYWORDS functions take three arguments but PyMethodDef stores a PyCFunction; the cast
// through void(*)() avoids compiler warnings about casting between function types.
template <PyObject* (*Function)(PyObject*, PyObject*, PyObject*)>
PyCFunction as_method() {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(Function));
}

// The text before each "--" line is the signature Python's inspect reads; the all-null entry ends
// the table.
PyMethodDef functions[] = {
    {"is_pdf_compliant", as_method<is_pdf_compliant>(), METH_VARARGS | METH_KEYWORDS,
     "is_pdf_compliant(path, profile=None, limits=None)\n--\n\n"
     "Whether the PDF file at path complies with the profile (by default the one it declares)."},
    {"is_pdf_compliant_bytes", as_method<is_pdf_compliant_bytes>(), METH_VARARGS | METH_KEYWORDS,
     "is_pdf_compliant_bytes(data, profile=None, limits=None)\n--\n\n"
     "Whether the PDF in data complies with the profile (by default the one it declares)."},
    {"validate_pdf", as_method<validate_pdf>(), METH_VARARGS | METH_KEYWORDS,
     "validate_pdf(path, profile=None, limits=None)\n--\n\n"
     "Validate the PDF file at path; returns a ValidationReport."},
    {"validate_pdf_bytes", as_method<validate_pdf_bytes>(), METH_VARARGS | METH_KEYWORDS,
     "validate_pdf_bytes(data, profile=None, limits=None)\n--\n\n"
     "Validate the PDF in data (bytes); returns a ValidationReport."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Returns the static table, which stays valid for the life of the process.
PyMethodDef* validation_functions() { return functions; }

}  // namespace revod
