#include "zezav_ivoridovid/language/lang_entry_inspection.hpp"

#include <string>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

// The text of a PDF text string (UTF-16BE after the FE FF mark, PDFDocEncoding otherwise) as the
// grammars read it. They accept ASCII only, so every other character is kept as U+FFFD: the
// grammars decide on this text exactly as on the fully decoded one.
std::string grammar_text(const std::string& bytes) {
    std::string text;
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
        for (std::size_t i = 2; i < bytes.size(); i += 2) {
            if (i + 1 == bytes.size()) {
                text += replacement_character;  // an odd trailing byte
                break;
            }
            const unsigned unit =
                (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
            if (unit < 0x80)
                text += static_cast<char>(unit);
            else
                text += replacement_character;
        }
        return text;
    }
    for (const char c : bytes) {
        // PDFDocEncoding agrees with ASCII except at 0x18 to 0x1F (accents) and 0x7F (undefined).
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x18 || (byte >= 0x20 && byte < 0x7F))
            text += c;
        else
            text += replacement_character;
    }
    return text;
}

}  // namespace

std::optional<RuleFailure> inspect_dictionary_with(const pdf_reader::Dictionary& dictionary,
                                                   const pdf_reader::Document& document, const SafetyLimits& limits,
                                                   std::string_view where, std::optional<PdfObjectId> object_id,
                                                   LanguageTagGrammar grammar) {
    const pdf_reader::Object* lang = dictionary.find("Lang");
    if (!lang) return std::nullopt;
    const auto resolved = resolve(document, *lang, limits.max_reference_depth);
    if (!resolved) return std::nullopt;
    const pdf_reader::PdfString* string = resolved.value().as_string();
    if (!string || grammar(grammar_text(string->bytes))) return std::nullopt;
    return RuleFailure{std::string(where) + " /Lang is not an RFC 1766 language identifier", object_id};
}

}  // namespace zezav_ivoridovid
