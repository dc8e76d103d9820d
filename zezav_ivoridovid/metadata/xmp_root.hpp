#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

struct XmpRoot {
    const XmlNode* rdf = nullptr;                // the rdf:RDF element, when found
    std::optional<std::string> xpacket_header;  // the value of the last xpacket instruction met on the way
};

// Searches the document depth first for rdf:RDF. An x:xmpmeta (or x:xapmeta) element confines
// the search to its inside: nothing after it is searched.
XmpRoot find_xmp_root(const XmlDocument& document);

// The rdf:Description element children of rdf:RDF, in order.
std::vector<const XmlNode*> top_level_descriptions(const XmlNode& rdf_root);

}  // namespace zezav_ivoridovid
