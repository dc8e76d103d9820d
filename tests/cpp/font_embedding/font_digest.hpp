#pragma once

#include <string>
#include <vector>

#include "zezav_ivoridovid/font_embedding/font_embedding_summary.hpp"

namespace zezav_ivoridovid::testing {

// Every finding as "list: message" (with " @n" for its object number), lists in summary order.
inline std::vector<std::string> digest(const FontEmbeddingSummary& s) {
    const std::pair<const char*, const std::vector<RuleFailure>*> lists[] = {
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
    };
    std::vector<std::string> lines;
    for (const auto& [name, list] : lists) {
        for (const RuleFailure& failure : *list) {
            std::string line = std::string(name) + ": " + failure.message;
            if (failure.object_id) line += " @" + std::to_string(failure.object_id->object_number);
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace zezav_ivoridovid::testing
