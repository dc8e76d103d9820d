/*
 * Fills the static type objects of the module with the slots they share, readies them, and adds
 * attributes afterwards. A class needs this order: describe_class_slots, then its own slots, then
 * finish_class, then add_class_constant and add_method, because those last two write into the
 * dictionary that readying creates.
 */
#include "python/lib/class_setup.hpp"

namespace revod {
namespace {

PyObject* refuse_construction(PyTypeObject* type, PyObject*, PyObject*) {
    PyErr_Format(PyExc_TypeError, "cannot create '%s' instances", type->tp_name);
    return nullptr;
}

// PyPy lets Python code subclass a class without Py_TPFLAGS_BASETYPE, so the base refuses
// when the subclass is being created. CPython refuses before this is reached.
PyObject* refuse_subclassing(PyObject* subclass, PyObject*, PyObject*) {
    const PyTypeObject* base = reinterpret_cast<PyTypeObject*>(subclass)->tp_base;
    PyErr_Format(PyExc_TypeError, "type '%s' is not an acceptable base type",
                 base != nullptr ? base->tp_name : "_revod class");
    return nullptr;
}

PyMethodDef shared_class_methods[] = {
    {"__init_subclass__", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(refuse_subclassing)),
     METH_CLASS | METH_VARARGS | METH_KEYWORDS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

void describe_class_slots(PyTypeObject& type, const char* qualified_name, Py_ssize_t basic_size,
                          destructor deallocate, const char* doc) {
    // The type object starts zeroed; a reference count of 1 stands for the static storage, so
    // releases from Python never take it to zero.
    Py_SET_REFCNT(reinterpret_cast<PyObject*>(&type), 1);
    type.tp_name = qualified_name;
    type.tp_basicsize = basic_size;
    type.tp_dealloc = deallocate;
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    type.tp_doc = doc;
    type.tp_new = refuse_construction;
    type.tp_methods = shared_class_methods;
}

bool finish_class(PyTypeObject& type) { return PyType_Ready(&type) == 0; }

bool add_class_constant(PyTypeObject& type, const char* name, PyObject* value) {
    OwnedRef owned(value);
    // The dict takes its own reference, and `owned` releases the caller's on every path, including
    // a null value from a failed constructor.
    if (!owned || PyDict_SetItemString(type.tp_dict, name, owned.get()) != 0) return false;
    // Writing tp_dict directly bypasses the type's attribute cache, which PyType_Modified
    // invalidates.
    PyType_Modified(&type);
    return true;
}

bool add_method(PyTypeObject& type, PyMethodDef& method) {
    // No self is bound, so the C function's second parameter receives the argument;
    // PyInstanceMethod_New makes access through an instance pass the instance there.
    OwnedRef function(PyCFunction_New(&method, nullptr));
    if (!function) return false;
    return add_class_constant(type, method.ml_name, PyInstanceMethod_New(function.get()));
}

bool check_instance(PyObject* instance, PyTypeObject& type, const char* method_name) {
    if (Py_TYPE(instance) == &type) return true;
    PyErr_Format(PyExc_TypeError, "descriptor '%s' requires a '%s' object but received '%s'", method_name,
                 type.tp_name, Py_TYPE(instance)->tp_name);
    return false;
}

}  // namespace revod
