#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid::font_programs {

class FontFace;

// A program's bytes, shared with the cache that decoded them rather than copied for each reader.
using ProgramBytes = std::shared_ptr<const std::string>;

// The font engine of one inspection run (FreeType): opens TrueType, OpenType and bare CFF
// programs from memory. Nothing is shared with other runs or threads.
class FontEngine {
public:
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // The program as a face; nothing when the engine does not read it.
    std::optional<FontFace> open(ProgramBytes data);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

// One cmap subtable of a TrueType program.
struct CharmapInfo {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    long format = -1;
};

// An opened program. Glyph id 0 is .notdef; lookups that find nothing give nothing.
class FontFace {
public:
    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;
    ~FontFace();

    std::uint32_t glyph_count() const;
    std::uint32_t units_per_em() const;
    // The glyph of that name (".notdef" is glyph 0).
    std::optional<std::uint32_t> glyph_by_name(const std::string& name) const;
    std::optional<std::string> glyph_name(std::uint32_t glyph) const;
    // The advance width in font units; nothing for a glyph whose metric lies past the hmtx data.
    std::optional<double> advance(std::uint32_t glyph) const;
    // The cmap subtables in stored order, and a lookup in one of them.
    std::vector<CharmapInfo> charmaps() const;
    std::optional<std::uint32_t> charmap_glyph(std::size_t charmap, std::uint32_t code) const;
    // As charmap_glyph, but a code that the subtable maps to glyph 0 gives 0: the subtable answers
    // with .notdef. Nothing when the code lies outside the subtable's mappings, or when the
    // subtable's format is one the raw reading does not know (cmap_subtable_glyph).
    std::optional<std::uint32_t> charmap_answer(std::size_t charmap, std::uint32_t code) const;
    // The glyph the program's own encoding (a CFF program's Encoding) gives a code, 0 where it
    // gives .notdef; nothing without such an encoding.
    std::optional<std::uint32_t> encoding_glyph(std::uint8_t code) const;
    // The CID of a glyph of a CID-keyed CFF program.
    std::optional<std::uint32_t> cid_of_glyph(std::uint32_t glyph) const;
    // The bytes of an sfnt table ("cmap", "loca", ...); nothing when the program has none.
    std::optional<std::string> table(std::string_view tag) const;

private:
    friend class FontEngine;
    struct Handle;
    explicit FontFace(std::unique_ptr<Handle> handle);
    std::optional<std::string_view> charmap_subtable(std::size_t charmap) const;
    std::unique_ptr<Handle> handle_;
};

}  // namespace zezav_ivoridovid::font_programs
