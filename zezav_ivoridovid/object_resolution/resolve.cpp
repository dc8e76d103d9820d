/*
 * Follows reference chains through the document's object table, using a Visited set to catch
 * cycles and a step count to bound the chain's length; resolve_optional narrows the errors down to
 * the depth error alone.
 */
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/visited.hpp"

namespace zezav_ivoridovid {

Result<pdf_reader::Object, PdfError> resolve(const pdf_reader::Document& document, const pdf_reader::Object& object,
                                             std::size_t depth) {
    if (!object.is_reference()) return object;
    Visited visited;
    pdf_reader::Object current = object;
    for (std::size_t step = 0;; ++step) {
        const auto id = current.as_reference();
        if (!id) return current;
        // A cycle such as 5 0 R holding 5 0 R is caught here on the second pass, before the step
        // limit is reached.
        if (!visited.insert(*id)) return PdfError{PdfError::ReferenceDepth{depth}};
        auto next = document.object(*id);
        if (!next) return PdfError{PdfError::UnexpectedType{"missing indirect object"}};
        // The depth check comes after the lookup, so a missing object is reported first; with
        // depth 1, a reference to a direct value resolves at step 0, and a second reference fails
        // at step 1.
        if (step >= depth) return PdfError{PdfError::ReferenceDepth{depth}};
        current = std::move(*next);
    }
}

Result<std::optional<pdf_reader::Object>, PdfError> resolve_optional(const pdf_reader::Document& document,
                                                                     const pdf_reader::Object& object,
                                                                     std::size_t depth) {
    auto resolved = resolve(document, object, depth);
    if (resolved) return std::optional<pdf_reader::Object>(std::move(resolved).value());
    // Every other error becomes absent; in the resolve shown here, that is only the missing
    // object.
    if (std::holds_alternative<PdfError::ReferenceDepth>(resolved.error().value)) return std::move(resolved).error();
    return std::optional<pdf_reader::Object>();
}

}  // namespace zezav_ivoridovid
