/*
 * Walks the AcroForm field tree depth first, calling the visitor on each field before its kids.
 * for_each_form_field resolves /Fields and starts visit_form_field on each entry at depth 0, all
 * sharing one Visited set, so a field reached from two places, or through a /Kids cycle, is
 * visited once. visit_form_field resolves an entry, passes over non-dictionaries and, below the
 * top level, kids without /T. It then recurses into /Kids with a longer label and the depth plus
 * one. The first error, from the depth limit, a resolution or the visitor, ends the whole walk.
 */
#include "zezav_ivoridovid/forms/form_field_walk.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {

std::optional<PdfError> visit_form_field(const pdf_reader::Document& document, const pdf_reader::Object& value,
                                         const std::string& label, std::size_t depth, bool top_level,
                                         const SafetyLimits& limits, Visited& visited,
                                         const FormFieldVisitor& visitor) {
    // The recursion is as deep as the field tree, which the depth limit bounds.
    if (depth > limits.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits.max_reference_depth}};
    // Read before resolving, so the id is that of the field's own object; a field written inline
    // has no id and never enters visited.
    const auto reference = value.as_reference();
    auto resolved = resolve_optional(document, value, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::nullopt;
    const pdf_reader::Dictionary* field = resolved.value()->dictionary_or_stream_dictionary();
    if (!field) return std::nullopt;
    if (!top_level) {
        const pdf_reader::Object* name = field->find("T");
        if (!name || name->is_null()) return std::nullopt;
    }
    // The /T check runs first, so a skipped widget kid is never recorded here.
    if (reference && !visited.insert(*reference)) return std::nullopt;
    const std::optional<PdfObjectId> id =
        reference ? std::optional<PdfObjectId>(to_pdf_object_id(*reference)) : std::nullopt;
    if (auto error = visitor({*field, label, id, depth})) return error;

    const pdf_reader::Object* kids_entry = field->find("Kids");
    if (!kids_entry) return std::nullopt;
    auto kids = resolve_optional(document, *kids_entry, limits.max_reference_depth);
    if (!kids) return std::move(kids).error();
    if (!kids.value() || !kids.value()->is_array()) return std::nullopt;
    const pdf_reader::Array& entries = *kids.value()->as_array();
    for (std::size_t j = 0; j < entries.size(); ++j) {
        // Labels nest: the second kid of /Fields entry 3 is "AcroForm field 3 child 1" at depth 1,
        // and its first kid is "AcroForm field 3 child 1 child 0" at depth 2.
        if (auto error = visit_form_field(document, entries[j], label + " child " + std::to_string(j), depth + 1,
                                          false, limits, visited, visitor))
            return error;
    }
    return std::nullopt;
}

std::optional<PdfError> for_each_form_field(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& acro_form, const SafetyLimits& limits,
                                            const FormFieldVisitor& visitor) {
    const pdf_reader::Object* fields_entry = acro_form.find("Fields");
    if (!fields_entry) return std::nullopt;
    auto fields = resolve_optional(document, *fields_entry, limits.max_reference_depth);
    if (!fields) return std::move(fields).error();
    if (!fields.value() || !fields.value()->is_array()) return std::nullopt;
    // One set for all of /Fields, so a field listed there and also reached as a kid is visited
    // only at whichever place the walk meets first.
    Visited visited;
    const pdf_reader::Array& entries = *fields.value()->as_array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto error = visit_form_field(document, entries[i], "AcroForm field " + std::to_string(i), 0, true,
                                          limits, visited, visitor))
            return error;
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
