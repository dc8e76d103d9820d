#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/font_programs/font_face.hpp"
#include "zezav_ivoridovid/font_programs/type1_program.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::font_embedding {

// Reads and judges embedded font programs for one inspection run. Holds the run's own font
// engine, so nothing is shared between runs on other threads.
class FontPrograms {
public:
    FontPrograms(const pdf_reader::Document& document, const SafetyLimits& limits);
    ~FontPrograms();
    FontPrograms(const FontPrograms&) = delete;
    FontPrograms& operator=(const FontPrograms&) = delete;

    // The decoded program; a program beyond the decoded-size limit is FontProgramTooLarge, one
    // that cannot be decoded otherwise is read from its stored bytes.
    Result<font_programs::ProgramBytes, PdfError> decode_font_stream(const pdf_reader::Stream& stream) const;

    // Whether the program under /FontFile, /FontFile2 or /FontFile3 (`key`) reads as a font of
    // that kind. Only the decoded-size limit is an error; a program that cannot be decoded is
    // not valid.
    Result<bool, PdfError> valid_font_program(std::string_view key, const pdf_reader::Stream& stream);

    // The first of /FontFile, /FontFile2, /FontFile3 that is a stream holding a valid program
    // makes the font embedded; without a descriptor it is not.
    Result<bool, PdfError> font_is_embedded(const pdf_reader::Dictionary& font);

    // The font's /FontDescriptor resolved to a dictionary.
    Result<std::optional<pdf_reader::Dictionary>, PdfError> font_descriptor_dictionary(
        const pdf_reader::Dictionary& font) const;

    // True when the font engine opens the data as a face (TrueType, OpenType or bare CFF).
    bool parses_as_face(font_programs::ProgramBytes data);

    // The stream's program read as Type 1 (nothing when it is not one or is too large to
    // decode). The pointer stays valid until the next call.
    const font_programs::Type1Program* type1_program(const pdf_reader::Stream& stream);

    // The run's font engine, for the passes that read programs.
    font_programs::FontEngine& engine() { return engine_; }

private:
    // Several passes read each program. Decoded programs are kept while they fit a small
    // budget (peak memory counts); Type 1 readings, a fraction of their program's size, while
    // the programs they were read from fit a larger one. Past a budget a program is read again.
    static constexpr std::size_t kept_decoded_bytes = std::size_t{16} << 20;
    static constexpr std::size_t kept_type1_program_bytes = std::size_t{64} << 20;

    using Decoded = std::shared_ptr<const pdf_reader::DecodeOutcome>;
    Decoded decoded(const pdf_reader::Stream& stream) const;

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    font_programs::FontEngine engine_;
    // Streams are the document's cached objects, alive and at one address for the whole run.
    mutable std::map<const pdf_reader::Stream*, Decoded> decoded_;
    // Past the budget, the program decoded last: one font's checks read it several times in a row.
    mutable std::pair<const pdf_reader::Stream*, Decoded> last_decoded_;
    std::map<const pdf_reader::Stream*, std::optional<font_programs::Type1Program>> type1_;
    std::optional<font_programs::Type1Program> uncached_type1_;
    // Each pass asks whether a program is valid; the answer is kept, the program need not be.
    std::map<std::pair<const pdf_reader::Stream*, std::string>, bool> validity_;
    mutable std::size_t kept_decoded_ = 0;
    std::size_t kept_type1_ = 0;
};

// A Type 1 program, either "%!PS-AdobeFont" (or "%!FontType1") text with an eexec portion or a
// segmented file whose ASCII segment is followed by a binary one.
bool is_type1_program(std::string_view data);

// Six upper-case letters and "+" start the name of a font subset.
bool is_subset_font_name(std::string_view name);

}  // namespace zezav_ivoridovid::font_embedding
