#pragma once

#include <optional>
#include <string>

#include "zezav_ivoridovid/font_embedding/font_scanner.hpp"

namespace zezav_ivoridovid::font_embedding {

// What a use of a font brings to its record.
struct FontUseFacts {
    pdf_reader::Object font;
    std::string label;
    ResourceKey key;
    bool rendered = false;
    std::string shown_bytes;
    std::vector<content_support::FontTextRun> runs;
    std::optional<std::size_t> page;  // whose content used it first, from 1
};

// Records the font once (checking it then) or adds this use's bytes and runs to its record.
std::optional<PdfError> record_font(Scanner& scanner, FontUseFacts use);

// The dictionary rules every recorded font goes through.
std::optional<PdfError> inspect_font_dictionary(Scanner& scanner, const pdf_reader::Dictionary& font,
                                                const std::string& label, const std::optional<PdfObjectId>& object_id,
                                                const std::string& subtype);

// The recording-time rules of a Type 0 font and its CIDFont.
std::optional<PdfError> inspect_composite_font(Scanner& scanner, const pdf_reader::Dictionary& font,
                                               const std::optional<PdfObjectId>& object_id, const std::string& label,
                                               bool rendered);

// The encoding and cmap rules of a TrueType font, symbolic or not.
std::optional<PdfError> inspect_truetype_font(Scanner& scanner, const pdf_reader::Dictionary& font,
                                              const std::optional<PdfObjectId>& object_id, const std::string& label,
                                              bool embedded);

// A Type 1 subset needs a descriptor /CharSet string, naming exactly the glyphs of its program.
std::optional<PdfError> inspect_type1_subset_font(Scanner& scanner, const pdf_reader::Dictionary& font,
                                                  const std::optional<PdfObjectId>& object_id,
                                                  const std::string& label);

}  // namespace zezav_ivoridovid::font_embedding
