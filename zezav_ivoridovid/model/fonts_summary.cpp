/*
 * Walks every indirect object once, counting font dictionaries and those whose descriptor names an
 * embedded font file.
 */
#include "zezav_ivoridovid/model/fonts_summary.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {

Result<FontCounts, PdfError> summarize_fonts(const pdf_reader::Document& document, const SafetyLimits& limits) {
    FontCounts counts;
    for (const pdf_reader::ObjectId id : document.object_ids()) {
        const auto object = document.object(id);
        // An object that fails to load, or is neither a dictionary nor a stream, is skipped rather
        // than treated as an error.
        const pdf_reader::Dictionary* font = object ? object->dictionary_or_stream_dictionary() : nullptr;
        if (!font || !font->get("Type").is_name("Font")) continue;
        ++counts.fonts;
        // A missing /FontDescriptor counts the font as not embedded; a resolution error ends the
        // whole count.
        auto descriptor = resolve_optional(document, font->get("FontDescriptor"), limits.max_reference_depth);
        if (!descriptor) return std::move(descriptor).error();
        const pdf_reader::Dictionary* dictionary = descriptor.value() ? descriptor.value()->as_dictionary() : nullptr;
        // Only the presence of a key is checked; the font file it names is neither resolved nor
        // read.
        if (dictionary && (contains_key(*dictionary, "FontFile") || contains_key(*dictionary, "FontFile2") ||
                           contains_key(*dictionary, "FontFile3")))
            ++counts.embedded;
    }
    return counts;
}

}  // namespace zezav_ivoridovid
