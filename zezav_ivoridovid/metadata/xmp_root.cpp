/*
 * Locates the rdf:RDF element of an XMP document with a depth-first walk on an explicit stack,
 * recording xpacket processing instructions along the way. `top_level_descriptions` then selects
 * the rdf:Description children of the element found. If no rdf:RDF is met, `rdf` stays null.
 */
#include "zezav_ivoridovid/metadata/xmp_root.hpp"

#include <cstddef>
#include <utility>

#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"

namespace zezav_ivoridovid {

XmpRoot find_xmp_root(const XmlDocument& document) {
    XmpRoot found;
    // Pending nodes of the depth-first walk: a parent and the index of its next child.
    std::vector<std::pair<const XmlNode*, std::size_t>> pending{{&document.root(), 0}};
    while (!pending.empty()) {
        auto& [parent, next_child] = pending.back();
        if (next_child == parent->children.size()) {
            pending.pop_back();
            continue;
        }
        // The index is advanced before any push, because `emplace_back` can reallocate `pending`
        // and leave `parent` and `next_child` dangling.
        const XmlNode& node = *parent->children[next_child++];
        if (node.kind == XmlNodeKind::ProcessingInstruction) {
            if (node.target == "xpacket") found.xpacket_header = node.text;
        } else if (node.is_element(xmp_namespace::rdf, "RDF")) {
            found.rdf = &node;
            return found;
        } else if (node.is_element(xmp_namespace::x, "xmpmeta") || node.is_element(xmp_namespace::x, "xapmeta")) {
            // Discarding every pending ancestor means nodes after the xmpmeta element are never
            // visited; the walk goes on only inside it.
            pending.clear();
            pending.emplace_back(&node, 0);
        } else if (node.kind != XmlNodeKind::Text) {
            pending.emplace_back(&node, 0);
        }
    }
    return found;
}

std::vector<const XmlNode*> top_level_descriptions(const XmlNode& rdf_root) {
    std::vector<const XmlNode*> descriptions;
    for (const XmlNode* child : rdf_root.children) {
        if (child->is_element(xmp_namespace::rdf, "Description")) descriptions.push_back(child);
    }
    return descriptions;
}

}  // namespace zezav_ivoridovid
