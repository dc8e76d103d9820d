/*
 * Answers whether a structure element's attribute value carries a /Role key. The value may be a
 * single dictionary or stream, or an array of them. Each value is resolved within the
 * reference-depth limit, and a resolution error is passed up instead of an answer.
 */
#include "zezav_ivoridovid/structure/attribute_role.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

// A value that resolves to nothing, or to something other than a dictionary or stream, has no
// role.
Result<bool, PdfError> has_role(const pdf_reader::Document& document, const pdf_reader::Object& attribute,
                                const SafetyLimits& limits) {
    auto resolved = resolve_optional(document, attribute, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return false;
    const pdf_reader::Dictionary* dictionary = resolved.value()->dictionary_or_stream_dictionary();
    return dictionary && contains_key(*dictionary, "Role");
}

}  // namespace

Result<bool, PdfError> attributes_contain_role(const pdf_reader::Document& document,
                                               const pdf_reader::Object& attributes, const SafetyLimits& limits) {
    auto resolved = resolve_optional(document, attributes, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return false;
    const pdf_reader::Array* array = resolved.value()->as_array();
    if (!array) return has_role(document, *resolved.value(), limits);
    // The comparison comes before the increment, so exactly max_object_count entries are examined.
    // With a limit of 0 none are, and the answer is false.
    std::size_t examined = 0;
    for (const pdf_reader::Object& entry : *array) {
        if (examined++ == limits.max_object_count) break;
        auto found = has_role(document, entry, limits);
        // The first error, or the first entry with a role, ends the search.
        if (!found || found.value()) return found;
    }
    return false;
}

}  // namespace zezav_ivoridovid
