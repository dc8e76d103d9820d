/*
 * Creates and raises _revod.ValidationError. The class is built once with a class-level
 * declared_profiles set to an empty tuple, so every instance can read that attribute.
 * raise_validation_error raises the bare message for most errors. For an InvalidDeclaration that
 * lists profiles, it builds an instance that carries its own tuple of profile members.
 * create_validation_error_class must run first, because raising uses error_class.
 */
#include "python/lib/validation_error.hpp"

#include <variant>

#include "python/lib/enumeration_classes.hpp"
#include "python/lib/python_values.hpp"

namespace revod {
namespace {

// Holds the new reference from PyErr_NewException and is never decremented.
PyObject* error_class = nullptr;  // kept for the interpreter's lifetime

}  // namespace

bool create_validation_error_class() {
    // Every error has declared_profiles; only a document claiming PDF/A and PDF/UA fills it.
    OwnedRef attributes(PyDict_New());
    // The empty tuple becomes the class attribute that instances fall back to.
    OwnedRef none(PyTuple_New(0));
    if (!attributes || !none || PyDict_SetItemString(attributes.get(), "declared_profiles", none.get()) != 0)
        return false;
    error_class = PyErr_NewException("_revod.ValidationError", PyExc_Exception, attributes.get());
    return error_class != nullptr;
}

PyObject* validation_error_class() { return error_class; }

PyObject* raise_validation_error(const zezav_ivoridovid::ValidationError& error) {
    OwnedRef text(new_text(error.display()));
    if (!text) return nullptr;
    using Declaration = zezav_ivoridovid::ValidationError::InvalidDeclaration;
    const auto* declaration = std::get_if<Declaration>(&error.value);
    // For these errors the instance gets no attribute of its own, so reading declared_profiles
    // yields the class's empty tuple.
    if (!declaration || declaration->declared.empty()) {
        PyErr_SetObject(error_class, text.get());
        return nullptr;
    }
    // Calling the class with the text gives an instance whose args is that one message.
    OwnedRef instance(PyObject_CallFunctionObjArgs(error_class, text.get(), nullptr));
    OwnedRef profiles(PyTuple_New(static_cast<Py_ssize_t>(declaration->declared.size())));
    if (!instance || !profiles) return nullptr;
    for (std::size_t i = 0; i < declaration->declared.size(); ++i) {
        PyObject* member = profile_member(declaration->declared[i]);
        // A failed lookup leaves profile_member's error set; the tuple still has NULL slots, which
        // tuple deallocation tolerates.
        if (!member) return nullptr;
        PyTuple_SET_ITEM(profiles.get(), static_cast<Py_ssize_t>(i), member);
    }
    // If setting the attribute fails, its error stays set in place of ValidationError; either way
    // the result is nullptr.
    if (PyObject_SetAttrString(instance.get(), "declared_profiles", profiles.get()) == 0)
        PyErr_SetObject(error_class, instance.get());
    return nullptr;
}

}  // namespace revod
