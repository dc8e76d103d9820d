/*
 * Checks the /Lang entry of one dictionary against a language-tag grammar, producing at most one
 * finding whose message is the rule pattern filled with the location text.
 */
#include "zezav_ivoridovid/language/lang_entry_inspection.hpp"

#include "zezav_ivoridovid/model/pdf_text.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

std::optional<RuleFailure> inspect_dictionary_with(const pdf_reader::Dictionary& dictionary,
                                                   const pdf_reader::Document& document, const SafetyLimits& limits,
                                                   std::string_view where, std::optional<PdfObjectId> object_id,
                                                   LanguageTagGrammar grammar, std::string_view pattern) {
    const pdf_reader::Object* lang = dictionary.find("Lang");
    if (!lang) return std::nullopt;
    // The value may be an indirect reference; it is resolved within the reference depth limit.
    const auto resolved = resolve(document, *lang, limits.max_reference_depth);
    // An unresolved value gives no finding rather than an error.
    if (!resolved) return std::nullopt;
    const pdf_reader::PdfString* string = resolved.value().as_string();
    // Values that are not strings are left alone; a string is decoded as PDF text before the
    // grammar sees it.
    if (!string || grammar(decode_pdf_string_text(string->bytes))) return std::nullopt;
    return RuleFailure{filled(pattern, {where}), object_id};
}

}  // namespace zezav_ivoridovid
