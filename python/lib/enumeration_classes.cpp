/*
 * Builds the ValidationProfile and FailureCategory classes, each with one wrapped instance per
 * enumerator, created at readiness and kept in a static array. Lookups by C++ value hand out new
 * references to those stored instances. profile_of maps a Python object back to its profile when
 * its exact type matches.
 */
#include "python/lib/enumeration_classes.hpp"

#include <array>
#include <string>

#include "python/lib/class_setup.hpp"
#include "python/lib/python_values.hpp"
#include "python/lib/profile_rules_method.hpp"
#include "python/lib/value_repr.hpp"
#include "zezav_ivoridovid/report/render_repr.hpp"

namespace revod {
namespace {

using zezav_ivoridovid::FailureCategory;
using zezav_ivoridovid::ValidationProfile;

// FailureCategory is wrapped for ordinals 0 to 3; ready casts each index to the enum.
constexpr std::size_t category_count = 4;

template <typename Enum, std::size_t Count>
struct Enumeration {
    PyTypeObject type{};
    // Lives beside the type because tp_as_number points into it for the interpreter's lifetime.
    PyNumberMethods number_methods{};
    std::array<PyObject*, Count> members{};  // kept for the interpreter's lifetime
};

Enumeration<ValidationProfile, zezav_ivoridovid::profile_count> profiles;
Enumeration<FailureCategory, category_count> categories;

template <typename Enum>
unsigned ordinal_of(PyObject* self) {
    return static_cast<unsigned>(value_of<Enum>(self));
}

template <typename Enum>
PyObject* member_int(PyObject* self) {
    return PyLong_FromUnsignedLong(ordinal_of<Enum>(self));
}

template <typename Enum>
Py_hash_t member_hash(PyObject* self) {
    // Ordinals are non-negative, so the hash is never -1, the error signal.
    return static_cast<Py_hash_t>(ordinal_of<Enum>(self));
}

template <typename Enum>
PyObject* member_compare(PyObject* self, PyObject* other, int operation) {
    // A ValidationProfile compared with a FailureCategory gets NotImplemented, so Python falls
    // back to identity and == yields False.
    if ((operation != Py_EQ && operation != Py_NE) || Py_TYPE(self) != Py_TYPE(other)) Py_RETURN_NOTIMPLEMENTED;
    const bool equal = ordinal_of<Enum>(self) == ordinal_of<Enum>(other);
    return new_bool(equal == (operation == Py_EQ));
}

template <typename Enum, std::size_t Count>
bool ready(Enumeration<Enum, Count>& enumeration, const char* qualified_name, const char* doc) {
    PyTypeObject& type = enumeration.type;
    describe_class<Enum>(type, qualified_name, doc);
    enumeration.number_methods.nb_int = member_int<Enum>;
    type.tp_as_number = &enumeration.number_methods;
    type.tp_repr = value_repr<Enum>;
    type.tp_hash = member_hash<Enum>;
    type.tp_richcompare = member_compare<Enum>;
    if (!finish_class(type)) return false;
    // Relies on the enumerators being exactly 0 to Count - 1.
    for (std::size_t i = 0; i < Count; ++i) {
        const auto member = static_cast<Enum>(i);
        PyObject* instance = wrap_value(type, member);
        if (instance == nullptr) return false;
        enumeration.members[i] = instance;
        const std::string name(zezav_ivoridovid::python_constant(member));
        // The array keeps the reference that wrap_value returned; the class constant gets a second
        // one.
        if (!add_class_constant(type, name.c_str(), new_reference(instance))) return false;
    }
    return true;
}

}  // namespace

bool ready_enumeration_classes() {
    // add_method needs the profile class ready, since it writes into the dictionary that readying
    // creates.
    return ready(profiles, "_revod.ValidationProfile", "A conformance profile a document can be validated against.") &&
           add_method(profiles.type, profile_rules_method()) &&
           ready(categories, "_revod.FailureCategory", "The category of a reported failure.");
}

PyTypeObject& profile_class() { return profiles.type; }
PyTypeObject& category_class() { return categories.type; }

PyObject* profile_member(ValidationProfile profile) {
    // at() throws on an ordinal past the array; before ready_enumeration_classes the entries are
    // still null.
    return new_reference(profiles.members.at(zezav_ivoridovid::ordinal(profile)));
}

PyObject* category_member(FailureCategory category) {
    return new_reference(categories.members.at(static_cast<std::size_t>(category)));
}

std::optional<ValidationProfile> profile_of(PyObject* object) {
    if (Py_TYPE(object) != &profiles.type) return std::nullopt;
    return value_of<ValidationProfile>(object);
}

}  // namespace revod
