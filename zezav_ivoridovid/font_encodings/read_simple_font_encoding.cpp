/*
 * Turns a simple font's /Encoding entry into a SimpleFontEncoding, resolving each indirect object
 * to at most limits.max_reference_depth. Failures to resolve come back as errors. Entries that are
 * missing, null or of an unexpected kind are left out of the result.
 */
#include "zezav_ivoridovid/font_encodings/read_simple_font_encoding.hpp"

#include <optional>
#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {

Result<SimpleFontEncoding, PdfError> read_simple_font_encoding(const pdf_reader::Document& document,
                                                              const pdf_reader::Dictionary& font,
                                                              const SafetyLimits& limits) {
    SimpleFontEncoding encoding;
    const pdf_reader::Object* entry = font.find("Encoding");
    // With no /Encoding, the result has neither a base nor differences.
    if (entry == nullptr) return encoding;
    auto resolved = resolve_optional(document, *entry, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    // An entry that resolves to nothing is treated like a missing one.
    if (!resolved.value()) return encoding;
    const pdf_reader::Object& value = *resolved.value();
    if (const std::string* name = value.as_name()) {
        // An unrecognised name leaves base empty rather than failing.
        encoding.base = PredefinedEncoding::from_pdf_name(*name);
        return encoding;
    }
    const pdf_reader::Dictionary* dictionary = value.as_dictionary();
    if (dictionary == nullptr) return encoding;
    auto base = resolved_name(document, *dictionary, "BaseEncoding", limits.max_reference_depth);
    if (!base) return std::move(base).error();
    // A /BaseEncoding that is absent or not one of the three selectable names leaves base empty.
    if (base.value()) encoding.base = PredefinedEncoding::from_pdf_name(*base.value());
    const pdf_reader::Object* differences = dictionary->find("Differences");
    if (differences == nullptr) return encoding;
    auto array = resolve_optional(document, *differences, limits.max_reference_depth);
    if (!array) return std::move(array).error();
    // Without a usable array, the base read above is kept and differences stay empty.
    if (!array.value() || !array.value()->is_array()) return encoding;
    DifferencesReader reader;
    for (const pdf_reader::Object& element : *array.value()->as_array()) {
        // Each element is resolved separately, so an indirect integer or name counts the same as a
        // direct one.
        auto item = resolve_optional(document, element, limits.max_reference_depth);
        if (!item) return std::move(item).error();
        // An element that resolves to nothing is skipped and does not reset the current code. For
        // example, [32 /space /exclam 40 /paren] maps 32, 33 and 40.
        if (!item.value()) continue;
        if (const auto code = item.value()->as_integer()) {
            reader.code(*code);
        } else if (const std::string* glyph = item.value()->as_name()) {
            reader.glyph_name(*glyph);
        }
    }
    encoding.differences = std::move(reader).take();
    return encoding;
}

}  // namespace zezav_ivoridovid
