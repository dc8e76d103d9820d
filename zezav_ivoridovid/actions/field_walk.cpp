/*
 * Walks the interactive form's field tree depth-first, calling the visitor on each field before
 * its /Kids. One FieldWalk serves every top-level /Fields entry, so its visited set stops an
 * indirect field reached twice, or through a cycle, from being visited again. The first resolution
 * error or visitor error ends the whole walk and is returned.
 */
#include "zezav_ivoridovid/actions/field_walk.hpp"

#include <set>
#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid::actions {
namespace {

class FieldWalk {
public:
    FieldWalk(const pdf_reader::Document& document, const SafetyLimits& limits, const FormFieldVisitor& visit)
        : document_(document), limits_(limits), visit_(visit) {}

    std::optional<PdfError> walk(const pdf_reader::Object& value, const std::string& label, std::size_t depth,
                                 bool top_level) {
        // Top-level entries start at depth 0 and each kid adds 1, so with a limit of 3 a kid at
        // depth 4 fails here, before anything is resolved.
        if (depth > limits_.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
        const auto id = value.as_reference();
        auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        // A value that resolves to nothing is skipped without an error.
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Dictionary* field = resolved.value()->dictionary_or_stream_dictionary();
        if (!field || (!top_level && !contains_key(*field, "T"))) return std::nullopt;
        // The id is recorded only after the /T test and before the kids are walked, which is what
        // ends a /Kids cycle. Direct kids have no id and are bounded only by the depth check.
        if (id && !visited_.insert(*id).second) return std::nullopt;

        // FormField holds references to this dictionary and label, so the visitor must not keep
        // them past its call.
        const FormField visited{*field, label, id ? std::optional(to_pdf_object_id(*id)) : std::nullopt, depth};
        if (auto error = visit_(visited)) return error;

        auto kids = resolve_optional(document_, field->get("Kids"), limits_.max_reference_depth);
        if (!kids) return std::move(kids).error();
        if (!kids.value()) return std::nullopt;
        // A /Kids that is not an array is ignored.
        if (const pdf_reader::Array* array = kids.value()->as_array()) {
            for (std::size_t j = 0; j < array->size(); ++j) {
                // Labels grow down the tree, for example "AcroForm field 2 child 0 child 1".
                if (auto error = walk((*array)[j], label + " child " + std::to_string(j), depth + 1, false)) return error;
            }
        }
        return std::nullopt;
    }

private:
    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    const FormFieldVisitor& visit_;
    std::set<pdf_reader::ObjectId> visited_;
};

}  // namespace

// A missing or non-array /Fields visits nothing and gives no error.
std::optional<PdfError> for_each_form_field(const pdf_reader::Document& document, const pdf_reader::Dictionary& acro_form,
                                            const SafetyLimits& limits, const FormFieldVisitor& visit) {
    auto fields = resolve_optional(document, acro_form.get("Fields"), limits.max_reference_depth);
    if (!fields) return std::move(fields).error();
    if (!fields.value()) return std::nullopt;
    const pdf_reader::Array* array = fields.value()->as_array();
    if (!array) return std::nullopt;
    FieldWalk walk(document, limits, visit);
    for (std::size_t i = 0; i < array->size(); ++i) {
        if (auto error = walk.walk((*array)[i], "AcroForm field " + std::to_string(i), 0, true)) return error;
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::actions
