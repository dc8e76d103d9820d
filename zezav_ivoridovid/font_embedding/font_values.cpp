/*
 * Resolves one dictionary entry and keeps it only when it has the wanted kind, so callers can
 * treat absent, null and wrongly typed entries the same way while resolution errors still reach
 * them.
 */
#include "zezav_ivoridovid/font_embedding/font_values.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {

Result<std::optional<pdf_reader::Object>, PdfError> resolved_of_kind(const pdf_reader::Document& document,
                                                                     const pdf_reader::Dictionary& dictionary,
                                                                     std::string_view key, pdf_reader::ObjectKind kind,
                                                                     std::size_t depth) {
    const pdf_reader::Object* entry = dictionary.find(key);
    if (!entry) return std::optional<pdf_reader::Object>();
    auto resolved = resolve_optional(document, *entry, depth);
    if (!resolved) return std::move(resolved).error();
    // A null target and a target of any other kind both give an empty result, not an error, so a
    // caller cannot tell them apart from an absent key.
    if (!resolved.value() || resolved.value()->kind() != kind) return std::optional<pdf_reader::Object>();
    return std::move(resolved).value();
}

}  // namespace zezav_ivoridovid
