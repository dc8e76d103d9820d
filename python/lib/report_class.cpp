/*
 * Exposes a ValidationReport to Python as _revod.ValidationReport, an object that holds one report
 * value. Its read-only attributes turn report fields into new Python objects on each access. Its
 * three methods and str()/repr() render the report through the core's JSON, exit-code, text and
 * repr writers. ready_report_class fills the type's slots, finishes the type and then adds the
 * methods, and it must run before wrap_report creates any instance.
 */
#include "python/lib/report_class.hpp"

#include "python/lib/boundary.hpp"
#include "python/lib/class_setup.hpp"
#include "python/lib/enumeration_classes.hpp"
#include "python/lib/python_values.hpp"
#include "python/lib/record_classes.hpp"
#include "python/lib/value_repr.hpp"
#include "zezav_ivoridovid/json/json_report.hpp"
#include "zezav_ivoridovid/report/render_exit_code.hpp"
#include "zezav_ivoridovid/report/render_text.hpp"

namespace revod {
namespace {

using zezav_ivoridovid::ValidationReport;

// Zero-initialised here and filled only by ready_report_class; wrap_report and the methods depend
// on that having run first.
PyTypeObject report_type{};

// Reinterprets self as the ValueObject holding a report with no type check of its own, so every
// caller must already know self is a report_type instance.
const ValidationReport& report_of(PyObject* self) { return value_of<ValidationReport>(self); }

PyObject* get_profile(PyObject* self, void*) {
    // The profile comes back as the matching Python enumeration member from profile_member, not as
    // a raw value.
    return guarded([&] { return profile_member(report_of(self).profile); });
}

PyObject* get_is_compliant(PyObject* self, void*) { return new_bool(report_of(self).is_compliant); }

PyObject* get_preliminary(PyObject* self, void*) { return new_bool(report_of(self).preliminary); }

// counts() is computed from the report on each access and handed to wrap_counts as a copy.
PyObject* get_checks(PyObject* self, void*) { return wrap_counts(report_of(self).counts()); }

PyObject* get_document(PyObject* self, void*) {
    return guarded([&] {
        const auto& document = report_of(self).document;
        // A report without document facts yields None instead of a DocumentFacts object.
        return document ? wrap_document(*document) : new_reference(Py_None);
    });
}

PyObject* get_failures(PyObject* self, void*) {
    return guarded([&]() -> PyObject* {
        const auto& failures = report_of(self).failures;
        // PyList_New leaves every slot NULL, and CPython can deallocate such a list, so an early
        // return after a failed wrap_failure leaves no half-built state that Python can see.
        OwnedRef list(PyList_New(static_cast<Py_ssize_t>(failures.size())));
        if (!list) return nullptr;
        for (std::size_t i = 0; i < failures.size(); ++i) {
            PyObject* failure = wrap_failure(failures[i]);
            if (failure == nullptr) return nullptr;
            PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), failure);  // steals the reference
        }
        // release passes the list's reference to the caller, so OwnedRef does not drop it on
        // return.
        return list.release();
    });
}

// Getters only, with no setters, so every attribute is read-only; the all-null entry is the
// sentinel CPython scans for.
PyGetSetDef report_attributes[] = {
    {"profile", get_profile, nullptr, nullptr, nullptr},
    {"is_compliant", get_is_compliant, nullptr, nullptr, nullptr},
    {"preliminary", get_preliminary, nullptr, nullptr, nullptr},
    {"checks", get_checks, nullptr, nullptr, nullptr},
    {"document", get_document, nullptr, nullptr, nullptr},
    {"failures", get_failures, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The instance arrives as the single METH_O argument, so check_instance must confirm its type
// before report_of reinterprets it.
PyObject* to_json(PyObject*, PyObject* self) {
    if (!check_instance(self, report_type, "to_json")) return nullptr;
    return guarded([&]() -> PyObject* {
        const auto json = zezav_ivoridovid::to_json(report_of(self));
        // A failed serialisation surfaces as ValueError carrying the core error's message text.
        if (!json) {
            PyErr_SetString(PyExc_ValueError, json.error().message.c_str());
            return nullptr;
        }
        return new_text(json.value());
    });
}

PyObject* exit_code(PyObject*, PyObject* self) {
    if (!check_instance(self, report_type, "exit_code")) return nullptr;
    // For example, a compliant report with no operational failure gives 0, and a non-compliant one
    // gives 2.
    return PyLong_FromLong(zezav_ivoridovid::exit_code(report_of(self)));
}

PyObject* has_operational_failure(PyObject*, PyObject* self) {
    if (!check_instance(self, report_type, "has_operational_failure")) return nullptr;
    return new_bool(zezav_ivoridovid::has_operational_failure(report_of(self)));
}

// This table has no sentinel: ready_report_class walks it by its array size and adds each entry
// with add_method.
PyMethodDef report_methods[] = {
    {"to_json", to_json, METH_O, "to_json($self)\n--\n\nThe report as one line of compact JSON."},
    {"exit_code", exit_code, METH_O,
     "exit_code($self)\n--\n\n1 with an operational failure, else 0 when compliant and 2 when not."},
    {"has_operational_failure", has_operational_failure, METH_O,
     "has_operational_failure($self)\n--\n\nWhether any failure has the OPERATIONAL category."},
};

// str() gives the full text rendering, while tp_repr uses the core's repr text.
PyObject* report_str(PyObject* self) {
    return guarded([&] { return new_text(zezav_ivoridovid::render_text(report_of(self))); });
}

}  // namespace

// Sets the slots before finish_class and adds the methods only after it; any failure returns false
// at once.
bool ready_report_class() {
    describe_class<ValidationReport>(report_type, "_revod.ValidationReport",
                                     "The outcome of one validation run; str() gives the text report.");
    report_type.tp_getset = report_attributes;
    report_type.tp_repr = value_repr<ValidationReport>;
    report_type.tp_str = report_str;
    if (!finish_class(report_type)) return false;
    for (PyMethodDef& method : report_methods) {
        if (!add_method(report_type, method)) return false;
    }
    return true;
}

PyTypeObject& report_class() { return report_type; }

// Moves the report into a new object, or returns nullptr with the Python error set if allocation
// fails.
PyObject* wrap_report(ValidationReport report) { return wrap_value(report_type, std::move(report)); }

}  // namespace revod
