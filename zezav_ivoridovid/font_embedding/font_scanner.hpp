#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/font_embedding/cmap_decoder.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_summary.hpp"
#include "zezav_ivoridovid/font_embedding/font_programs.hpp"
#include "zezav_ivoridovid/object_resolution/resource_key.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/rules/rule.hpp"
#include "zezav_ivoridovid/unicode_mapping/unicode_cmap.hpp"

namespace zezav_ivoridovid::font_embedding {

// One font that content used, recorded once however often it was used.
struct FontUse {
    pdf_reader::Object font;  // as found in the resources, resolved again by later passes
    std::string label;
    std::optional<PdfObjectId> object_id;
    std::optional<std::string> subtype;
    std::string shown_bytes;  // every byte shown while the rendering mode was not 3
    std::vector<content_support::FontTextRun> runs;
    // Some use renders the font: a font first used invisibly and later visibly is rendered.
    bool rendered = false;
    bool embedded = false;  // always false for Type 0 and Type 3 fonts
    std::optional<std::size_t> page;  // whose content used it first, from 1
};

// The state of one inspection run.
struct Scanner {
    Scanner(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document(document), limits(limits), programs(document, limits) {}

    const pdf_reader::Document& document;
    const SafetyLimits& limits;
    FontPrograms programs;
    FontEmbeddingSummary summary;
    std::map<ResourceKey, FontUse> fonts;
    std::optional<std::size_t> recording_page;  // of the font being recorded, which its findings name
    std::set<ResourceKey> expanding_type0;  // stops descendant chains that lead back
    // Decoders of indirect /Encoding CMap streams; nothing for a CMap that gives none.
    std::map<PdfObjectId, std::optional<CmapDecoder>> decoders;
    // Parsed /ToUnicode CMaps by stream (the document's cached objects, alive for the run).
    std::map<const pdf_reader::Stream*, unicode_mapping::UnicodeCmap> to_unicode_maps;

    std::size_t depth() const { return limits.max_reference_depth; }
};

// The row's pattern (its wording at `wording`) filled in with the font's label and then `values`,
// with the font's object id and the page that used the font first.
RuleFailure font_failure(const std::optional<PdfObjectId>& object_id, const std::string& label,
                         std::optional<std::size_t> page, const Rule& rule,
                         std::initializer_list<std::string_view> values = {}, std::size_t wording = 0);

// The same for a recorded font.
RuleFailure font_failure(const FontUse& use, const Rule& rule, std::initializer_list<std::string_view> values = {},
                         std::size_t wording = 0);

}  // namespace zezav_ivoridovid::font_embedding
