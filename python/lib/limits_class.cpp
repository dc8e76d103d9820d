/*
 * Exposes SafetyLimits to Python as a constructible class whose six fields are read-write
 * attributes and whose defaults are class constants. Each attribute and keyword is bound to its
 * field through a member-pointer template, so reading, assignment and construction all convert
 * using the field's own integer type as the range. limits_of copies the C++ value back out for
 * convert_limits.
 */
#include "python/lib/limits_class.hpp"

#include <string>
#include <type_traits>

#include "python/lib/arguments.hpp"
#include "python/lib/boundary.hpp"
#include "python/lib/class_setup.hpp"
#include "python/lib/python_values.hpp"
#include "python/lib/value_repr.hpp"

namespace revod {
namespace {

using zezav_ivoridovid::SafetyLimits;

PyTypeObject limits_type{};

// The field's declared type, so convert_unsigned checks against the range that type can hold.
template <auto Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<SafetyLimits&>().*Field)>;

// The closure of each attribute is its name, for error messages.
const char* attribute_name(void* closure) { return static_cast<const char*>(closure); }

template <auto Field>
PyObject* get_limit(PyObject* self, void*) {
    return new_unsigned(value_of<SafetyLimits>(self).*Field);
}

template <auto Field>
int set_limit(PyObject* self, PyObject* value, void* closure) {
    // A null value means del; the limits cannot be removed.
    if (value == nullptr) {
        PyErr_SetString(PyExc_AttributeError, "property has no deleter");
        return -1;
    }
    return guarded(
        [&] {
            // Errors read like "SafetyLimits attribute 'max_object_count': int too big to
            // convert".
            const std::string context = std::string("SafetyLimits attribute '") + attribute_name(closure) + "'";
            // Converting into a temporary leaves the field unchanged when the value is out of
            // range or not an integer.
            FieldType<Field> converted{};
            if (!convert_unsigned(value, converted, context)) return -1;
            value_of<SafetyLimits>(self).*Field = converted;
            return 0;
        },
        -1);
}

template <auto Field>
PyGetSetDef limit_attribute(const char* name) {
    // The name doubles as the closure; the cast only fits PyGetSetDef's non-const void* field, and
    // attribute_name only reads it.
    return {name, get_limit<Field>, set_limit<Field>, nullptr, const_cast<char*>(name)};
}

PyGetSetDef limit_attributes[] = {
    limit_attribute<&SafetyLimits::max_input_size>("max_input_size"),
    limit_attribute<&SafetyLimits::max_decoded_stream_size>("max_decoded_stream_size"),
    limit_attribute<&SafetyLimits::max_total_decoded_content_size>("max_total_decoded_content_size"),
    limit_attribute<&SafetyLimits::max_object_count>("max_object_count"),
    limit_attribute<&SafetyLimits::max_reference_depth>("max_reference_depth"),
    limit_attribute<&SafetyLimits::max_xref_revisions>("max_xref_revisions"),
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// A keyword argument given as None or left out keeps the default.
template <auto Field>
bool take_argument(PyObject* argument, const char* name, SafetyLimits& limits) {
    // A null argument means the keyword was not given.
    if (argument == nullptr || argument == Py_None) return true;
    return convert_unsigned(argument, limits.*Field, argument_context("SafetyLimits", name));
}

PyObject* construct_limits(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    return guarded([&]() -> PyObject* {
        static const char* keywords[] = {"max_input_size",      "max_decoded_stream_size", "max_total_decoded_content_size",
                                         "max_object_count",    "max_reference_depth",     "max_xref_revisions",
                                         nullptr};
        // Borrowed references from the parser, null for each keyword left out.
        PyObject* given[6] = {};
        // '|' makes every argument optional and '$' makes them keyword-only, so a positional
        // argument raises TypeError; the text after ':' names the function in the parser's
        // messages.
        if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|$OOOOOO:SafetyLimits", const_cast<char**>(keywords), &given[0],
                                         &given[1], &given[2], &given[3], &given[4], &given[5]))
            return nullptr;
        // Starts from the defaults; the chain below stops at the first failing conversion, whose
        // error is then pending.
        SafetyLimits limits;
        const bool converted = take_argument<&SafetyLimits::max_input_size>(given[0], keywords[0], limits) &&
                               take_argument<&SafetyLimits::max_decoded_stream_size>(given[1], keywords[1], limits) &&
                               take_argument<&SafetyLimits::max_total_decoded_content_size>(given[2], keywords[2], limits) &&
                               take_argument<&SafetyLimits::max_object_count>(given[3], keywords[3], limits) &&
                               take_argument<&SafetyLimits::max_reference_depth>(given[4], keywords[4], limits) &&
                               take_argument<&SafetyLimits::max_xref_revisions>(given[5], keywords[5], limits);
        if (!converted) return nullptr;
        // Wrapped in the class being constructed, as received in `type`.
        return wrap_value(*type, limits);
    });
}

bool add_default(const char* name, std::uint64_t value) {
    return add_class_constant(limits_type, name, new_unsigned(value));
}

}  // namespace

bool ready_limits_class() {
    // The first line, up to "\n--\n\n", is the text signature that inspect.signature reads.
    describe_class<SafetyLimits>(
        limits_type, "_revod.SafetyLimits",
        "SafetyLimits(*, max_input_size=None, max_decoded_stream_size=None, max_total_decoded_content_size=None, "
        "max_object_count=None, max_reference_depth=None, max_xref_revisions=None)\n--\n\n"
        "Resource limits of one validation run; a limit left out or given as None takes its default.");
    // Set after describe_class, which installs the refusing constructor, and before finish_class,
    // which reads the slots.
    limits_type.tp_new = construct_limits;
    limits_type.tp_getset = limit_attributes;
    limits_type.tp_repr = value_repr<SafetyLimits>;
    return finish_class(limits_type) &&
           add_default("DEFAULT_MAX_INPUT_SIZE", SafetyLimits::default_max_input_size) &&
           add_default("DEFAULT_MAX_DECODED_STREAM_SIZE", SafetyLimits::default_max_decoded_stream_size) &&
           add_default("DEFAULT_MAX_TOTAL_DECODED_CONTENT_SIZE", SafetyLimits::default_max_total_decoded_content_size) &&
           add_default("DEFAULT_MAX_OBJECT_COUNT", SafetyLimits::default_max_object_count) &&
           add_default("DEFAULT_MAX_REFERENCE_DEPTH", SafetyLimits::default_max_reference_depth) &&
           add_default("DEFAULT_MAX_XREF_REVISIONS", SafetyLimits::default_max_xref_revisions);
}

PyTypeObject& limits_class() { return limits_type; }

std::optional<SafetyLimits> limits_of(PyObject* object) {
    if (Py_TYPE(object) != &limits_type) return std::nullopt;
    return value_of<SafetyLimits>(object);
}

}  // namespace revod
