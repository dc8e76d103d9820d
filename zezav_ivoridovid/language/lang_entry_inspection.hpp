#pragma once

#include <optional>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// One of the language-tag grammars of language_tags.hpp.
using LanguageTagGrammar = bool (*)(std::string_view text);

// Applies `grammar` to the /Lang string of `dictionary`, decoded as PDF text. Only a string that the grammar refuses
// gives a finding, "{where} /Lang is not an RFC 1766 language identifier" with `object_id`; an
// absent entry, a value that cannot be resolved and a value of another kind give none. Never fails.
std::optional<RuleFailure> inspect_dictionary_with(const pdf_reader::Dictionary& dictionary,
                                                   const pdf_reader::Document& document, const SafetyLimits& limits,
                                                   std::string_view where, std::optional<PdfObjectId> object_id,
                                                   LanguageTagGrammar grammar);

}  // namespace zezav_ivoridovid
