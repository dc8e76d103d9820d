/*
 * Creates the _revod extension module: it readies every class once, then builds the module object
 * and adds the error class, the classes and the functions. Any failure returns null with the
 * Python error set, and the partly built module is released.
 */
#include "python/lib/boundary.hpp"
#include "python/lib/enumeration_classes.hpp"
#include "python/lib/limits_class.hpp"
#include "python/lib/python_api.hpp"
#include "python/lib/record_classes.hpp"
#include "python/lib/report_class.hpp"
#include "python/lib/validation_error.hpp"
#include "python/lib/validation_functions.hpp"

namespace revod {
namespace {

// A size of -1 marks a module that keeps global state and has no per-interpreter copies.
PyModuleDef module_definition{
    PyModuleDef_HEAD_INIT, "_revod", "PDF/A and PDF/UA validation.", -1, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// The classes live for the interpreter's lifetime: made once, even if the module is created again.
bool ready_classes() {
    // Static initialization runs the chain once; its result, success or failure, is returned to
    // every later call.
    static const bool ready = create_validation_error_class() && ready_enumeration_classes() &&
                              ready_limits_class() && ready_record_classes() && ready_report_class();
    return ready;
}

// Takes over `value` whether or not adding succeeds.
bool add_to_module(PyObject* module, const char* name, PyObject* value) {
    OwnedRef owned(value);
    // PyModule_AddObject takes the reference only on success, so on failure `owned` releases it.
    if (PyModule_AddObject(module, name, owned.get()) != 0) return false;
    owned.release();  // the module holds it now
    return true;
}

bool add_class(PyObject* module, const char* name, PyTypeObject& type) {
    // The types are static and only borrowed, so the module gets its own reference.
    return add_to_module(module, name, new_reference(reinterpret_cast<PyObject*>(&type)));
}

// The module's contents, in their documented order.
PyObject* create_module() {
    if (!ready_classes()) return nullptr;
    OwnedRef module(PyModule_Create(&module_definition));
    if (!module) return nullptr;
    PyObject* m = module.get();
    const bool added = add_to_module(m, "ValidationError", new_reference(validation_error_class())) &&
                       add_class(m, "ValidationProfile", profile_class()) &&
                       add_class(m, "FailureCategory", category_class()) &&
                       add_class(m, "SafetyLimits", limits_class()) &&
                       add_class(m, "PdfObjectId", object_id_class()) &&
                       add_class(m, "ValidationFailure", failure_class()) &&
                       add_class(m, "Occurrence", occurrence_class()) &&
                       add_class(m, "ValidationCounts", counts_class()) &&
                       add_class(m, "PdfDocument", document_class()) &&
                       add_class(m, "ComplianceResult", compliance_class()) &&
                       add_class(m, "ValidationReport", report_class()) &&
                       PyModule_AddFunctions(m, validation_functions()) == 0;
    // On failure the OwnedRef releases the partly filled module.
    return added ? module.release() : nullptr;
}

}  // namespace
}  // namespace revod

PyMODINIT_FUNC PyInit__revod() {
    // The name must be PyInit_ followed by the module name; guarded turns a C++ exception into
    // null with a Python error.
    return revod::guarded([] { return revod::create_module(); });
}
