/*
 * Reports a file specification that embeds its file. The value is resolved, and when it is a
 * dictionary or a stream's dictionary holding an /EF key, the result is a rule failure whose
 * message has the label filled into the rule's pattern. The failure names the object only when the
 * value was a reference.
 */
#include "zezav_ivoridovid/file_spec/file_spec_inspection.hpp"

#include <utility>

#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::file_spec {

Result<std::optional<RuleFailure>, PdfError> inspect(const pdf_reader::Document& document,
                                                     const pdf_reader::Object& value, std::string_view label,
                                                     std::size_t depth) {
    // Resolution is the only step that can fail here; its error is passed up unchanged as the
    // result's error.
    auto resolved = resolve_optional(document, value, depth);
    if (!resolved) return std::move(resolved).error();
    // A value that resolves to nothing is not a file specification, so it gives no failure rather
    // than an error.
    if (!resolved.value()) return std::optional<RuleFailure>();
    const pdf_reader::Dictionary* spec = resolved.value()->dictionary_or_stream_dictionary();
    if (!spec || !contains_key(*spec, "EF")) return std::optional<RuleFailure>();
    std::optional<PdfObjectId> id;
    // Only a reference carries an object id; an inline dictionary leaves the id empty, so the
    // failure names no object.
    if (const auto reference = value.as_reference()) id = to_pdf_object_id(*reference);
    const std::string_view pattern = document_feature_rules::file_spec_embedded_file.message;
    return std::optional<RuleFailure>(RuleFailure{filled(pattern, {label}), id});
}

}  // namespace zezav_ivoridovid::file_spec
