#include "zezav_ivoridovid/metadata/xml_depth.hpp"

#include <cstddef>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/metadata/xml_lexical_scan.hpp"

namespace zezav_ivoridovid {

std::optional<std::string> validate_xml_depth(const XmlDocument& document) {
    std::vector<std::pair<const XmlNode*, std::size_t>> pending{{&document.root(), 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        for (const XmlNode* child : node->children) {
            if (!child->is_element()) continue;
            if (depth + 1 > max_xml_depth) return "XMP XML nesting depth exceeds " + std::to_string(max_xml_depth);
            pending.emplace_back(child, depth + 1);
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
