/*
 * Wraps the FreeType engine. FontEngine starts one library on the first open and reads a program
 * from memory into a FontFace. The face's Handle keeps the program bytes, the engine face and a
 * lazily read copy of the cmap table together. Most queries go straight to the engine, with two
 * checks against the raw sfnt tables: advance refuses a glyph whose hmtx metric lies past the
 * table, and charmap_answer reads the matching raw subtable to tell a mapping to .notdef from no
 * mapping. charmap_glyph and encoding_glyph change the face's active charmap, so each one selects
 * its own charmap before looking up a code.
 */
#include "zezav_ivoridovid/font_programs/font_face.hpp"

#include "zezav_ivoridovid/font_programs/cmap_subtable.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_CID_H
#include FT_TRUETYPE_TABLES_H

namespace zezav_ivoridovid::font_programs {
namespace {

// A null buffer makes the engine report only the table's length. A result of 0 stands for both a
// missing table and an error.
FT_ULong table_length(FT_Face face, std::string_view tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]), 0, nullptr, &length) != 0) return 0;
    return length;
}

// Whether the hmtx data holds the glyph's metric. The engine gives advance 0 for a glyph whose
// metric lies past the end of a short table, which is no width at all. A glyph within the long
// metrics needs its whole record, one past them the advance of the last record.
bool horizontal_metric_in_data(const FontFace& face, FT_Face engine_face, std::uint32_t glyph) {
    const FT_ULong hmtx = table_length(engine_face, "hmtx");
    if (hmtx == 0) return true;  // a program without hmtx takes its advances elsewhere
    const auto hhea = face.table("hhea");
    // numberOfHMetrics is the big-endian field at bytes 34-35 of hhea. An hhea too short to hold
    // it refuses every glyph.
    if (!hhea || hhea->size() < 36) return false;
    const std::uint32_t long_metrics =
        static_cast<unsigned char>((*hhea)[34]) << 8 | static_cast<unsigned char>((*hhea)[35]);
    // With no long metrics there is no last record to fall back on, and long_metrics - 1 below
    // would wrap.
    if (long_metrics == 0) return false;
    // This is computed in 64 bits so that glyph * 4 + 4 cannot wrap. Take 3 long metrics and a
    // 10-byte hmtx: glyph 1 needs 8 bytes and is kept, glyph 2 needs 12 and is refused, and glyph
    // 5 reads the last advance at bytes 8-9, needs 10 and is kept.
    const std::uint64_t end =
        glyph < long_metrics ? std::uint64_t{glyph} * 4 + 4 : std::uint64_t{long_metrics - 1} * 4 + 2;
    return end <= hmtx;
}

}  // namespace

struct FontEngine::Library {
    FT_Library library = nullptr;
    ~Library() {
        if (library) FT_Done_FreeType(library);
    }
};

struct FontFace::Handle {
    ProgramBytes data;  // the face reads from it for as long as it lives
    FT_Face face = nullptr;
    std::optional<std::string> cmap;  // read by the first lookup that needs the raw subtables
    // The face is released in the destructor body, which runs before the member destructors drop
    // data, so the engine face never outlives the bytes it reads.
    ~Handle() {
        if (face) FT_Done_Face(face);
    }
};

FontEngine::FontEngine() = default;
FontEngine::~FontEngine() = default;

std::optional<FontFace> FontEngine::open(ProgramBytes data) {
    if (!data || data->empty()) return std::nullopt;
    // The library is started on the first open. If starting fails, library_ stays empty and the
    // next open tries again.
    if (!library_) {
        auto library = std::make_unique<Library>();
        if (FT_Init_FreeType(&library->library) != 0) {
            library->library = nullptr;
            return std::nullopt;
        }
        library_ = std::move(library);
    }
    auto handle = std::make_unique<FontFace::Handle>();
    handle->data = std::move(data);
    // The engine reads the buffer in place, which is why the bytes move into the handle before the
    // face is opened. Face index 0 opens the first face.
    if (FT_New_Memory_Face(library_->library, reinterpret_cast<const FT_Byte*>(handle->data->data()),
                           static_cast<FT_Long>(handle->data->size()), 0, &handle->face) != 0) {
        handle->face = nullptr;
        return std::nullopt;
    }
    return FontFace(std::move(handle));
}

FontFace::FontFace(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
// These are defined here, where Handle is complete, because unique_ptr needs the full type to
// destroy it.
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

std::uint32_t FontFace::glyph_count() const { return static_cast<std::uint32_t>(handle_->face->num_glyphs); }

std::uint32_t FontFace::units_per_em() const { return handle_->face->units_per_EM; }

std::optional<std::uint32_t> FontFace::glyph_by_name(const std::string& name) const {
    // The engine answers 0 for a name it cannot find. That is why .notdef is settled before
    // asking, and a 0 from the engine means there is no such name.
    if (name == ".notdef") return 0;
    if (!FT_HAS_GLYPH_NAMES(handle_->face)) return std::nullopt;
    const FT_UInt glyph = FT_Get_Name_Index(handle_->face, name.c_str());
    if (glyph == 0) return std::nullopt;
    return glyph;
}

std::optional<std::string> FontFace::glyph_name(std::uint32_t glyph) const {
    if (!FT_HAS_GLYPH_NAMES(handle_->face) || glyph >= glyph_count()) return std::nullopt;
    char buffer[128] = {};
    // An empty name counts as no name.
    if (FT_Get_Glyph_Name(handle_->face, glyph, buffer, sizeof buffer) != 0 || buffer[0] == '\0') return std::nullopt;
    return std::string(buffer);
}

std::optional<double> FontFace::advance(std::uint32_t glyph) const {
    if (glyph >= glyph_count()) return std::nullopt;
    // Only sfnt programs are checked against hmtx; other programs go straight to the engine.
    if (FT_IS_SFNT(handle_->face) && !horizontal_metric_in_data(*this, handle_->face, glyph)) return std::nullopt;
    FT_Fixed advance = 0;
    // NO_SCALE keeps the advance in font units, to be read against units_per_em, instead of scaled
    // pixels.
    if (FT_Get_Advance(handle_->face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &advance) != 0)
        return std::nullopt;
    return static_cast<double>(advance);
}

std::vector<CharmapInfo> FontFace::charmaps() const {
    std::vector<CharmapInfo> result;
    for (FT_Int i = 0; i < handle_->face->num_charmaps; ++i) {
        FT_CharMap charmap = handle_->face->charmaps[i];
        // The engine gives format -1 for a charmap that is not a TrueType cmap subtable.
        result.push_back({charmap->platform_id, charmap->encoding_id, FT_Get_CMap_Format(charmap)});
    }
    return result;
}

std::optional<std::uint32_t> FontFace::charmap_glyph(std::size_t charmap, std::uint32_t code) const {
    if (charmap >= static_cast<std::size_t>(handle_->face->num_charmaps)) return std::nullopt;
    // Setting the charmap changes the face's active charmap, and it stays set for later engine
    // lookups.
    if (FT_Set_Charmap(handle_->face, handle_->face->charmaps[charmap]) != 0) return std::nullopt;
    const FT_UInt glyph = FT_Get_Char_Index(handle_->face, code);
    // The engine gives 0 both for .notdef and for an unmapped code, so 0 becomes nothing here;
    // charmap_answer separates the two cases.
    if (glyph == 0) return std::nullopt;
    return glyph;
}

std::optional<std::uint32_t> FontFace::charmap_answer(std::size_t charmap, std::uint32_t code) const {
    if (const auto glyph = charmap_glyph(charmap, code)) return glyph;
    const auto subtable = charmap_subtable(charmap);
    // Only a raw answer of exactly 0 confirms .notdef. Nothing from the raw subtable, or a nonzero
    // glyph the engine did not give, leaves the answer empty.
    if (!subtable || cmap_subtable_glyph(*subtable, code) != 0u) return std::nullopt;
    return 0;
}

// The raw subtable behind an engine charmap: the engine lists the records it reads in stored
// order, so it is the record of the same platform and encoding at the same place among those,
// when its format agrees.
std::optional<std::string_view> FontFace::charmap_subtable(std::size_t charmap) const {
    const std::vector<CharmapInfo> maps = charmaps();
    if (charmap >= maps.size()) return std::nullopt;
    const CharmapInfo& wanted = maps[charmap];
    const auto same = [&](std::uint16_t platform, std::uint16_t encoding) {
        return platform == wanted.platform && encoding == wanted.encoding;
    };
    std::size_t place = 0;
    // Counts the earlier charmaps with the same platform and encoding. For charmaps (3,1), (0,3),
    // (3,1), charmap 2 has place 1 and takes the second (3,1) record.
    for (std::size_t i = 0; i < charmap; ++i) place += same(maps[i].platform, maps[i].encoding) ? 1 : 0;
    // The cmap table is read once and kept in the handle, so the returned views stay valid as long
    // as the face. A program without the table stores an empty string, which holds no records.
    if (!handle_->cmap) handle_->cmap = table("cmap").value_or(std::string());
    for (const CmapRecord& record : cmap_records(*handle_->cmap)) {
        // The post-decrement skips place matching records and stops at the next one.
        if (!same(record.platform, record.encoding) || place-- != 0) continue;
        if (cmap_subtable_format(record.subtable) != wanted.format) return std::nullopt;
        return record.subtable;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> FontFace::encoding_glyph(std::uint8_t code) const {
    // The first of these encodings that the face has decides the answer, and selecting it also
    // changes the active charmap.
    for (const FT_Encoding encoding : {FT_ENCODING_ADOBE_CUSTOM, FT_ENCODING_ADOBE_STANDARD, FT_ENCODING_ADOBE_EXPERT}) {
        if (FT_Select_Charmap(handle_->face, encoding) != 0) continue;
        return FT_Get_Char_Index(handle_->face, code);  // 0: the encoding gives .notdef
    }
    return std::nullopt;
}

std::optional<std::uint32_t> FontFace::cid_of_glyph(std::uint32_t glyph) const {
    FT_UInt cid = 0;
    // A program that is not CID-keyed makes the engine report an error, which gives nothing.
    if (FT_Get_CID_From_Glyph_Index(handle_->face, glyph, &cid) != 0) return std::nullopt;
    return cid;
}

std::optional<std::string> FontFace::table(std::string_view tag) const {
    if (tag.size() != 4 || !FT_IS_SFNT(handle_->face)) return std::nullopt;
    const FT_ULong key = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    FT_ULong length = 0;
    // The first call only measures the table; the second fills a buffer of that length.
    if (FT_Load_Sfnt_Table(handle_->face, key, 0, nullptr, &length) != 0) return std::nullopt;
    std::string bytes(length, '\0');
    if (FT_Load_Sfnt_Table(handle_->face, key, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length) != 0)
        return std::nullopt;
    return bytes;
}

}  // namespace zezav_ivoridovid::font_programs
