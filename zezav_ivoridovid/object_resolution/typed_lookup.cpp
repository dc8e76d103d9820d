/*
 * Typed dictionary lookups built on one template: find the key, resolve its value with
 * resolve_optional, then let a kind-specific lambda pick the value out. The template turns a
 * missing key or a missing indirect object into an absent result before the lambda runs, and
 * passes on only a resolution error. contains_key stands apart: it looks at the raw entry and
 * resolves nothing.
 */
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {
namespace {

// Resolves the entry and hands the object to `take`;
// `take` answers with the wanted value or nothing.
template <typename T, typename Take>
Result<std::optional<T>, PdfError> resolved_entry(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& dictionary, std::string_view key,
                                                  std::size_t depth, Take take) {
    const pdf_reader::Object* entry = dictionary.find(key);
    // An absent key ends here without touching the object table.
    if (!entry) return std::optional<T>();
    auto resolved = resolve_optional(document, *entry, depth);
    // Only the depth error reaches this line; resolve_optional has already turned a missing object
    // into absent.
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::optional<T>();
    // The lambda decides the kind; an object of any other kind gives the lambda's empty result.
    return take(*resolved.value());
}

}  // namespace

Result<std::optional<bool>, PdfError> resolved_bool(const pdf_reader::Document& document,
                                                    const pdf_reader::Dictionary& dictionary, std::string_view key,
                                                    std::size_t depth) {
    return resolved_entry<bool>(document, dictionary, key, depth,
                                [](const pdf_reader::Object& object) { return object.as_boolean(); });
}

Result<std::optional<std::string>, PdfError> resolved_name(const pdf_reader::Document& document,
                                                           const pdf_reader::Dictionary& dictionary,
                                                           std::string_view key, std::size_t depth) {
    return resolved_entry<std::string>(document, dictionary, key, depth, [](const pdf_reader::Object& object) {
        // The name is copied into the result because the resolved object is a local of
        // resolved_entry and is gone once it returns.
        const std::string* name = object.as_name();
        return name ? std::optional<std::string>(*name) : std::nullopt;
    });
}

Result<std::optional<std::int64_t>, PdfError> resolved_integer(const pdf_reader::Document& document,
                                                               const pdf_reader::Dictionary& dictionary,
                                                               std::string_view key, std::size_t depth) {
    return resolved_entry<std::int64_t>(document, dictionary, key, depth,
                                        [](const pdf_reader::Object& object) { return object.as_integer(); });
}

Result<bool, PdfError> has_non_empty_string_entry(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& dictionary, std::string_view key,
                                                  std::size_t depth) {
    auto length = resolved_entry<std::size_t>(document, dictionary, key, depth, [](const pdf_reader::Object& object) {
        const pdf_reader::PdfString* string = object.as_string();
        // Only the byte count is carried out, so the string itself is never copied.
        return string ? std::optional<std::size_t>(string->bytes.size()) : std::nullopt;
    });
    if (!length) return std::move(length).error();
    // An absent key, a non-string value and an empty string all give 0, so all three come out
    // false.
    return length.value().value_or(0) > 0;
}

bool contains_key(const pdf_reader::Dictionary& dictionary, std::string_view key) {
    const pdf_reader::Object* entry = dictionary.find(key);
    // Because nothing is resolved, a reference to an object the table lacks still counts as
    // present, while an explicit null counts as absent.
    return entry && !entry->is_null();
}

}  // namespace zezav_ivoridovid
