#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/rules/rule.hpp"

namespace zezav_ivoridovid {

// One of the language-tag grammars of language_tags.hpp.
using LanguageTagGrammar = bool (*)(std::string_view text);

// A grammar, the rule whose message reports a /Lang it refuses, and the list its findings go to.
struct LanguageTagCheck {
    LanguageTagGrammar grammar;
    const Rule& rule;
    std::vector<RuleFailure>* list;
};

// Applies `grammar` to the /Lang string of `dictionary`, decoded as PDF text. Only a string that the grammar refuses
// gives a finding: the rule row's message `pattern` filled with `where`, with `object_id`; an
// absent entry, a value that cannot be resolved and a value of another kind give none. Never fails.
std::optional<RuleFailure> inspect_dictionary_with(const pdf_reader::Dictionary& dictionary,
                                                   const pdf_reader::Document& document, const SafetyLimits& limits,
                                                   std::string_view where, std::optional<PdfObjectId> object_id,
                                                   LanguageTagGrammar grammar, std::string_view pattern);

}  // namespace zezav_ivoridovid
