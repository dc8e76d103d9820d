#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

// What one inline image declares in its dictionary.
struct InlineImage {
    std::optional<std::string> colour_space;      // /CS or /ColorSpace, when a name
    std::optional<std::string> rendering_intent;  // /Intent, when a name
    bool uses_lzw = false;                        // a filter /LZW or /LZWDecode
    bool non_pdfa2_filter = false;                // a filter outside is_pdfa2_inline_filter
    bool interpolate = false;                     // /I or /Interpolate is true

    friend bool operator==(const InlineImage&, const InlineImage&) = default;
};

struct InlineImageTokenization {
    std::vector<InlineImage> images;  // in order of appearance
    // The content with every "BI ... EI" block replaced by " BI "; absent when no image was found.
    std::optional<std::string> rewritten;
};

// Finds the inline images of decoded content, records their dictionaries and cuts their data out,
// so that later passes never read image bytes as operators. One linear pass; never fails.
InlineImageTokenization tokenize_inline_images(std::string_view bytes);

// The filters an inline image may use under PDF/A-2 and later, in full and abbreviated form.
bool is_pdfa2_inline_filter(std::string_view name);

}  // namespace zezav_ivoridovid
