/*
 * Defines the read-only record classes that carry validation results into Python: object ids,
 * failures, occurrences, counts, document facts and compliance results. Every getter goes through
 * get_field, which picks the to_python overload matching the field's C++ type. Other code builds
 * instances only through the wrap_ functions. Only ComplianceResult gets value hashing and
 * equality.
 */
#include "python/lib/record_classes.hpp"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "python/lib/boundary.hpp"
#include "python/lib/class_setup.hpp"
#include "python/lib/enumeration_classes.hpp"
#include "python/lib/python_values.hpp"
#include "python/lib/value_repr.hpp"

namespace revod {
namespace {

using zezav_ivoridovid::ComplianceResult;
using zezav_ivoridovid::DocumentFacts;
using zezav_ivoridovid::Occurrence;
using zezav_ivoridovid::PdfObjectId;
using zezav_ivoridovid::ValidationCounts;
using zezav_ivoridovid::ValidationFailure;

PyTypeObject object_id_type{};
PyTypeObject failure_type{};
PyTypeObject occurrence_type{};
PyTypeObject counts_type{};
PyTypeObject document_type{};
PyTypeObject compliance_type{};

// Python values of the fields the records show.
PyObject* to_python(const std::string& text) { return new_text(text); }
PyObject* to_python(bool flag) { return new_bool(flag); }
// bool also satisfies unsigned_integral, but the non-template bool overload wins an exact match,
// so flags stay True or False.
PyObject* to_python(std::unsigned_integral auto number) { return new_unsigned(number); }
PyObject* to_python(zezav_ivoridovid::FailureCategory category) { return category_member(category); }
PyObject* to_python(zezav_ivoridovid::ValidationProfile profile) { return profile_member(profile); }
// An absent id or number becomes None; a present id becomes a PdfObjectId record.
PyObject* to_python(const std::optional<PdfObjectId>& id) {
    return id ? wrap_object_id(*id) : new_reference(Py_None);
}
PyObject* to_python(const std::optional<std::size_t>& number) {
    return number ? new_unsigned(*number) : new_reference(Py_None);
}
PyObject* to_python(const std::vector<Occurrence>& occurrences) {
    // PyTuple_New leaves its slots null, so releasing a partly filled tuple on an early return
    // skips the empty slots.
    OwnedRef tuple(PyTuple_New(static_cast<Py_ssize_t>(occurrences.size())));
    if (!tuple) return nullptr;
    for (std::size_t index = 0; index < occurrences.size(); ++index) {
        // Each occurrence becomes its own Occurrence instance, in the vector's order.
        PyObject* item = wrap_value(occurrence_type, occurrences[index]);
        if (item == nullptr) return nullptr;
        // SET_ITEM takes over the new reference from wrap_value.
        PyTuple_SET_ITEM(tuple.get(), static_cast<Py_ssize_t>(index), item);
    }
    return tuple.release();
}

// A read-only attribute: a new Python object for the field on every access.
template <typename T, auto Field>
PyObject* get_field(PyObject* self, void*) {
    // guarded turns a C++ exception from building the value into a Python error and a null result.
    return guarded([&] { return to_python(value_of<T>(self).*Field); });
}

// The all-null entry that ends each table; a null setter makes every attribute read-only, so
// assignment raises AttributeError.
constexpr PyGetSetDef end_of_attributes{nullptr, nullptr, nullptr, nullptr, nullptr};

PyGetSetDef object_id_attributes[] = {
    {"object_number", get_field<PdfObjectId, &PdfObjectId::object_number>, nullptr, nullptr, nullptr},
    {"generation", get_field<PdfObjectId, &PdfObjectId::generation>, nullptr, nullptr, nullptr},
    end_of_attributes,
};

PyGetSetDef failure_attributes[] = {
    {"rule_id", get_field<ValidationFailure, &ValidationFailure::rule_id>, nullptr, nullptr, nullptr},
    {"message", get_field<ValidationFailure, &ValidationFailure::message>, nullptr, nullptr, nullptr},
    {"object_id", get_field<ValidationFailure, &ValidationFailure::object_id>, nullptr, nullptr,
     nullptr},
    {"category", get_field<ValidationFailure, &ValidationFailure::category>, nullptr, nullptr, nullptr},
    {"occurrences", get_field<ValidationFailure, &ValidationFailure::occurrences>, nullptr,
     "The findings behind the failure, at most 256, as Occurrence records.", nullptr},
    {"count", get_field<ValidationFailure, &ValidationFailure::count>, nullptr,
     "How many findings there were, those past the kept occurrences included.", nullptr},
    end_of_attributes,
};

// The Python name object reads the object_id field.
PyGetSetDef occurrence_attributes[] = {
    {"message", get_field<Occurrence, &Occurrence::message>, nullptr, nullptr, nullptr},
    {"object", get_field<Occurrence, &Occurrence::object_id>, nullptr, nullptr, nullptr},
    {"page", get_field<Occurrence, &Occurrence::page>, nullptr, "The page, counted from 1, or None.", nullptr},
    end_of_attributes,
};

PyGetSetDef counts_attributes[] = {
    {"total", get_field<ValidationCounts, &ValidationCounts::total>, nullptr, nullptr, nullptr},
    {"passed", get_field<ValidationCounts, &ValidationCounts::passed>, nullptr, nullptr, nullptr},
    {"failed", get_field<ValidationCounts, &ValidationCounts::failed>, nullptr, nullptr, nullptr},
    end_of_attributes,
};

PyGetSetDef document_attributes[] = {
    {"version", get_field<DocumentFacts, &DocumentFacts::version>, nullptr, nullptr, nullptr},
    {"encrypted", get_field<DocumentFacts, &DocumentFacts::encrypted>, nullptr, nullptr, nullptr},
    {"page_count", get_field<DocumentFacts, &DocumentFacts::page_count>, nullptr, nullptr, nullptr},
    {"object_count", get_field<DocumentFacts, &DocumentFacts::object_count>, nullptr, nullptr, nullptr},
    end_of_attributes,
};

PyGetSetDef compliance_attributes[] = {
    {"profile", get_field<ComplianceResult, &ComplianceResult::profile>, nullptr, nullptr, nullptr},
    {"is_compliant", get_field<ComplianceResult, &ComplianceResult::is_compliant>, nullptr, nullptr, nullptr},
    end_of_attributes,
};

// Hashes the wrapped value with std::hash<ComplianceResult>, so results can serve as set members
// and dict keys.
Py_hash_t compliance_hash(PyObject* self) {
    // Small values: never the -1 that signals an error.
    return static_cast<Py_hash_t>(std::hash<ComplianceResult>{}(value_of<ComplianceResult>(self)));
}

PyObject* compliance_compare(PyObject* self, PyObject* other, int operation) {
    // Only == and != between two ComplianceResult objects compare values; other operators and
    // other types get NotImplemented.
    if ((operation != Py_EQ && operation != Py_NE) || Py_TYPE(self) != Py_TYPE(other)) Py_RETURN_NOTIMPLEMENTED;
    const bool equal = value_of<ComplianceResult>(self) == value_of<ComplianceResult>(other);
    // Equality is tested once and inverted for !=: equal results give True for == and False for
    // !=.
    return new_bool(equal == (operation == Py_EQ));
}

template <typename T>
bool ready_record(PyTypeObject& type, const char* qualified_name, const char* doc, PyGetSetDef* attributes) {
    // describe_class leaves tp_hash and tp_richcompare alone, so slots set before this call
    // survive into readiness.
    describe_class<T>(type, qualified_name, doc);
    type.tp_getset = attributes;
    type.tp_repr = value_repr<T>;
    return finish_class(type);
}

}  // namespace

bool ready_record_classes() {
    // Set before readying, since PyType_Ready settles which slots are inherited; the other records
    // keep object's identity hash and comparison.
    compliance_type.tp_hash = compliance_hash;
    compliance_type.tp_richcompare = compliance_compare;
    // The chain stops at the first class that fails to ready, leaving its error pending.
    return ready_record<PdfObjectId>(object_id_type, "_revod.PdfObjectId",
                                     "Object number and generation of an indirect object.", object_id_attributes) &&
           ready_record<ValidationFailure>(failure_type, "_revod.ValidationFailure", "One reported failure.",
                                           failure_attributes) &&
           ready_record<Occurrence>(occurrence_type, "_revod.Occurrence", "One finding behind a reported failure.",
                                    occurrence_attributes) &&
           ready_record<ValidationCounts>(counts_type, "_revod.ValidationCounts",
                                          "Checks passed and failed out of the profile's total.", counts_attributes) &&
           ready_record<DocumentFacts>(document_type, "_revod.PdfDocument", "Facts of the validated document.",
                                     document_attributes) &&
           ready_record<ComplianceResult>(compliance_type, "_revod.ComplianceResult",
                                          "The answer of a compliance check.", compliance_attributes);
}

// Used by the module to add the classes once ready_record_classes has succeeded.
PyTypeObject& object_id_class() { return object_id_type; }
PyTypeObject& failure_class() { return failure_type; }
PyTypeObject& occurrence_class() { return occurrence_type; }
PyTypeObject& counts_class() { return counts_type; }
PyTypeObject& document_class() { return document_type; }
PyTypeObject& compliance_class() { return compliance_type; }

// Each wrap_ function makes a new instance of its record class from the value.
PyObject* wrap_object_id(PdfObjectId id) { return wrap_value(object_id_type, id); }
PyObject* wrap_failure(const ValidationFailure& failure) { return wrap_value(failure_type, failure); }
PyObject* wrap_counts(ValidationCounts counts) { return wrap_value(counts_type, counts); }

PyObject* wrap_document(const DocumentFacts& document) {
    // Only the four fields the attributes show are copied into a fresh DocumentFacts; any other
    // member keeps its default.
    DocumentFacts facts;
    facts.version = document.version;
    facts.encrypted = document.encrypted;
    facts.page_count = document.page_count;
    facts.object_count = document.object_count;
    return wrap_value(document_type, std::move(facts));
}

PyObject* wrap_compliance(ComplianceResult result) { return wrap_value(compliance_type, result); }

}  // namespace revod
