/*
 * Turns a FontEmbeddingSummary into flat strings so tests can compare findings with one EXPECT_EQ
 * on a vector. digest_lists does the formatting for any named set of lists. digest covers the
 * twenty lists of the dictionary-level checks, and program_digest covers twenty others filled by
 * the program and text-mapping passes; no list appears in both.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/font_embedding/font_embedding_summary.hpp"

namespace zezav_ivoridovid::testing {

// The findings of lists `lists` as "list: message" (with " @n" for its object number).
inline std::vector<std::string> digest_lists(
    std::initializer_list<std::pair<const char*, const std::vector<RuleFailure>*>> lists) {
    // Lines follow the order of `lists`, then the order of failures inside each list, so expected
    // vectors in tests must keep both orders.
    std::vector<std::string> lines;
    // Each entry's pointer is dereferenced, so every entry must point at a list that outlives the
    // call.
    for (const auto& [name, list] : lists) {
        for (const RuleFailure& failure : *list) {
            std::string line = std::string(name) + ": " + failure.message;
            // Only the object number is printed, never the generation, and a failure without an
            // object id gets no suffix. For example, message "x" with PdfObjectId{5, 0} in list
            // "type" gives "type: x @5".
            if (failure.object_id) line += " @" + std::to_string(failure.object_id->object_number);
            lines.push_back(line);
        }
    }
    return lines;
}

// The findings of the passes that read font programs and text mappings, lists in summary order.
inline std::vector<std::string> program_digest(const FontEmbeddingSummary& s) {
    return digest_lists({
        {"type1_subset_rendered_charset", &s.type1_subset_rendered_charset},
        {"type1_charset_program", &s.type1_charset_program},
        {"type1_charset_omission", &s.type1_charset_omission},
        {"cid_subset_program_cidset", &s.cid_subset_program_cidset},
        {"truetype_nonsymbolic_encoding_pdfa1", &s.truetype_nonsymbolic_encoding_pdfa1},
        {"truetype_nonsymbolic_encoding", &s.truetype_nonsymbolic_encoding},
        {"truetype_nonsymbolic_encoding_pdfua1", &s.truetype_nonsymbolic_encoding_pdfua1},
        {"truetype_nonsymbolic_cmap", &s.truetype_nonsymbolic_cmap},
        {"truetype_symbolic_encoding", &s.truetype_symbolic_encoding},
        {"truetype_symbolic_cmap", &s.truetype_symbolic_cmap},
        {"unicode_mapping", &s.unicode_mapping},
        {"unicode_mapping_exemptions", &s.unicode_mapping_exemptions},
        {"unicode_value", &s.unicode_value},
        {"unicode_value_pdfua1", &s.unicode_value_pdfua1},
        {"unicode_private_use", &s.unicode_private_use},
        {"notdef", &s.notdef},
        {"notdef_pdfua1", &s.notdef_pdfua1},
        {"truetype_glyph_presence", &s.truetype_glyph_presence},
        {"type1_glyph_presence", &s.type1_glyph_presence},
        {"glyph_widths", &s.glyph_widths},
    });
}

// Every finding as "list: message" (with " @n" for its object number), lists in summary order.
inline std::vector<std::string> digest(const FontEmbeddingSummary& s) {
    // A test that uses only this digest sees none of the program_digest lists; unicode_mapping
    // findings, for one, never show here.
    return digest_lists({
        {"not_embedded", &s.not_embedded},
        {"type", &s.type},
        {"base_font", &s.base_font},
        {"first_char", &s.first_char},
        {"last_char", &s.last_char},
        {"widths", &s.widths},
        {"file_subtype_pdfa1", &s.file_subtype_pdfa1},
        {"file_subtype", &s.file_subtype},
        {"cid_system_info_pdfa1", &s.cid_system_info_pdfa1},
        {"cid_system_info", &s.cid_system_info},
        {"cid_to_gid_map_pdfa1", &s.cid_to_gid_map_pdfa1},
        {"cid_to_gid_map", &s.cid_to_gid_map},
        {"cmap_embedding", &s.cmap_embedding},
        {"cmap_wmode", &s.cmap_wmode},
        {"cmap_cid_range", &s.cmap_cid_range},
        {"cmap_reference", &s.cmap_reference},
        {"cmap_max_cid", &s.cmap_max_cid},
        {"type1_subset_without_charset", &s.type1_subset_without_charset},
        {"cid_subset_rendered_cidset", &s.cid_subset_rendered_cidset},
        {"cid_subset_without_cidset", &s.cid_subset_without_cidset},
    });
}

}  // namespace zezav_ivoridovid::testing
