/*
 * Decodes, caches and judges the embedded font programs of one document run. Every reader goes
 * through decoded(), which keeps decoded streams in a map while they fit a byte budget and
 * otherwise in a one-entry slot for the latest stream. decode_font_stream, valid_font_program and
 * type1_program build on it, each adding its own cache keyed by stream address. font_is_embedded
 * ties these to a font dictionary through its descriptor, while the two free functions test raw
 * bytes and names without touching any cache.
 */
#include "zezav_ivoridovid/font_embedding/font_programs.hpp"

#include <utility>

#include "zezav_ivoridovid/font_embedding/font_values.hpp"

namespace zezav_ivoridovid::font_embedding {

FontPrograms::FontPrograms(const pdf_reader::Document& document, const SafetyLimits& limits)
    : document_(document), limits_(limits) {}

FontPrograms::~FontPrograms() = default;

FontPrograms::Decoded FontPrograms::decoded(const pdf_reader::Stream& stream) const {
    // A kept stream is answered from the map first; the single slot then catches repeated reads of
    // a stream that was past the budget.
    if (const auto found = decoded_.find(&stream); found != decoded_.end()) return found->second;
    if (last_decoded_.first == &stream) return last_decoded_.second;
    auto outcome = std::make_shared<const pdf_reader::DecodeOutcome>(
        document_.decode(stream, limits_.max_decoded_stream_size));
    // kept_decoded_ never exceeds the budget, so the subtraction cannot wrap. Example: with 15 MiB
    // kept, a 2 MiB outcome does not fit the remaining 1 MiB and replaces the slot instead,
    // dropping whatever it held.
    if (outcome->data.size() <= kept_decoded_bytes - kept_decoded_) {
        kept_decoded_ += outcome->data.size();
        decoded_.emplace(&stream, outcome);
    } else {
        last_decoded_ = {&stream, outcome};
    }
    return outcome;
}

const font_programs::Type1Program* FontPrograms::type1_program(const pdf_reader::Stream& stream) {
    // A cached empty reading means the stream was already found not to be Type 1 or too large, so
    // it is not read again.
    if (const auto found = type1_.find(&stream); found != type1_.end()) return found->second ? &*found->second : nullptr;
    auto data = decode_font_stream(stream);
    std::optional<font_programs::Type1Program> program;
    if (data) program = font_programs::read_type1_program(*data.value());
    // A too-large stream counts as zero bytes, so its empty answer is always kept and the limit
    // error is not raised again for it.
    const std::size_t size = data ? data.value()->size() : 0;
    const bool kept = size <= kept_type1_program_bytes - kept_type1_;
    if (kept) kept_type1_ += size;
    // Map entries keep their address across later inserts, so a pointer into type1_ stays good; an
    // uncached reading goes to uncached_type1_, which the next uncached call overwrites.
    std::optional<font_programs::Type1Program>& slot =
        kept ? type1_.emplace(&stream, std::move(program)).first->second : (uncached_type1_ = std::move(program));
    return slot ? &*slot : nullptr;
}

Result<font_programs::ProgramBytes, PdfError> FontPrograms::decode_font_stream(const pdf_reader::Stream& stream) const {
    Decoded outcome = decoded(stream);
    switch (outcome->status) {
        case pdf_reader::DecodeStatus::TooLarge:
            return PdfError{PdfError::FontProgramTooLarge{limits_.max_decoded_stream_size}};
        case pdf_reader::DecodeStatus::Failed:
            // An undecodable stream falls back to a copy of its stored bytes, so readers still get
            // bytes to try.
            return std::make_shared<const std::string>(stream.data());
        case pdf_reader::DecodeStatus::Ok:
            break;
    }
    // The result points at the outcome's data while sharing ownership of the outcome, so the bytes
    // outlive this call without a copy.
    const std::string* data = &outcome->data;
    return font_programs::ProgramBytes(std::move(outcome), data);
}

bool FontPrograms::parses_as_face(font_programs::ProgramBytes data) { return engine_.open(std::move(data)).has_value(); }

Result<bool, PdfError> FontPrograms::valid_font_program(std::string_view key, const pdf_reader::Stream& stream) {
    // The key is part of the question because one stream may be asked about under different
    // /FontFile keys, each with its own test.
    std::pair<const pdf_reader::Stream*, std::string> question{&stream, std::string(key)};
    if (const auto answered = validity_.find(question); answered != validity_.end()) return answered->second;
    Decoded outcome = decoded(stream);
    switch (outcome->status) {
        // Not cached: every call on an oversized program returns the error again.
        case pdf_reader::DecodeStatus::TooLarge:
            return PdfError{PdfError::FontProgramTooLarge{limits_.max_decoded_stream_size}};
        case pdf_reader::DecodeStatus::Failed:
            return validity_[std::move(question)] = false;
        case pdf_reader::DecodeStatus::Ok:
            break;
    }
    const std::string* data = &outcome->data;
    bool valid = false;
    // FontFile2 goes straight to the engine; FontFile3 counts only with one of three Subtypes, and
    // any other case stays false.
    if (key == "FontFile") {
        valid = is_type1_program(*data);
    } else if (key == "FontFile2") {
        valid = parses_as_face(font_programs::ProgramBytes(std::move(outcome), data));
    } else if (const pdf_reader::Object& subtype = stream.dictionary().get("Subtype");
               subtype.is_name("Type1C") || subtype.is_name("CIDFontType0C") || subtype.is_name("OpenType")) {
        valid = parses_as_face(font_programs::ProgramBytes(std::move(outcome), data));
    }
    return validity_[std::move(question)] = valid;
}

Result<std::optional<pdf_reader::Dictionary>, PdfError> FontPrograms::font_descriptor_dictionary(
    const pdf_reader::Dictionary& font) const {
    auto descriptor = resolved_of_kind(document_, font, "FontDescriptor", pdf_reader::ObjectKind::Dictionary,
                                       limits_.max_reference_depth);
    if (!descriptor) return std::move(descriptor).error();
    if (!descriptor.value()) return std::optional<pdf_reader::Dictionary>();
    return std::optional<pdf_reader::Dictionary>(*descriptor.value()->as_dictionary());
}

Result<bool, PdfError> FontPrograms::font_is_embedded(const pdf_reader::Dictionary& font) {
    auto descriptor = font_descriptor_dictionary(font);
    if (!descriptor) return std::move(descriptor).error();
    if (!descriptor.value()) return false;
    // An error from an earlier key ends the search even when a later key holds a valid program; an
    // invalid program is simply passed over.
    for (const std::string_view key : {"FontFile", "FontFile2", "FontFile3"}) {
        auto program = resolved_of_kind(document_, *descriptor.value(), key, pdf_reader::ObjectKind::Stream,
                                        limits_.max_reference_depth);
        if (!program) return std::move(program).error();
        if (!program.value()) continue;
        auto valid = valid_font_program(key, *program.value()->as_stream());
        if (!valid) return std::move(valid).error();
        if (valid.value()) return true;
    }
    return false;
}

bool is_type1_program(std::string_view data) {
    if (data.size() < 2) return false;
    if (data.starts_with("\x80\x01")) return data.find("\x80\x02", 2) != std::string_view::npos;
    // Besides the Adobe header, "%!FontType1" is what fontforge, t1utils and the CM-Super fonts
    // of TeX write; both are Type 1 programs.
    const bool header = (data.size() >= 14 && data.starts_with("%!PS-AdobeFont")) || data.starts_with("%!FontType1");
    return header && data.find("eexec") != std::string_view::npos;
}

bool is_subset_font_name(std::string_view name) {
    // Example: "ABCDEF+Arial" passes; "ABCDE+Arial" fails because position 6 is not '+', and
    // "abcdef+Arial" fails on case.
    if (name.size() < 7 || name[6] != '+') return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (name[i] < 'A' || name[i] > 'Z') return false;
    return true;
}

}  // namespace zezav_ivoridovid::font_embedding
