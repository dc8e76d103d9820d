/*
 * Decides which CDATA sections in an XMP packet are allowed. A section passes only when its
 * position falls inside the source range of an "iX:changes" property that is a child of a
 * top-level rdf:Description and that is_ignored_ix_changes_property recognises. Positions come
 * from a lexical scan of the text, so `text` must be the string whose offsets the nodes' source
 * ranges index.
 */
#include "zezav_ivoridovid/metadata/xmp_ix_changes.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/metadata/xml_lexical_scan.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_root.hpp"

namespace zezav_ivoridovid {

bool is_ignored_ix_changes_property(const XmlNode& element, std::string_view text) {
    // The written name is compared, so the prefix must be literally "iX"; another prefix bound to
    // the same namespace does not match.
    if (!element.is_element() || written_element_name(element, text) != "iX:changes") return false;
    if (!std::all_of(element.attributes.begin(), element.attributes.end(), is_xml_lang)) return false;
    const bool holds_markup = std::any_of(element.children.begin(), element.children.end(), [](const XmlNode* child) {
        return child->is_element() || child->kind == XmlNodeKind::ProcessingInstruction;
    });
    // Any CDATA the scan finds anywhere within the element's source range counts, however deeply
    // it is nested.
    return holds_markup || !cdata_positions(text, element.source_begin, element.source_end).empty();
}

std::optional<std::string> validate_cdata_usage(const XmlNode& rdf_root, std::string_view text) {
    const std::vector<std::size_t> sections = cdata_positions(text, rdf_root.source_begin, rdf_root.source_end);
    if (sections.empty()) return std::nullopt;

    // Both lists are in document order and the ranges do not overlap, so one merge pass matches
    // every section with the range that could hold it.
    std::vector<std::pair<std::size_t, std::size_t>> accepted_ranges;
    for (const XmlNode* description : top_level_descriptions(rdf_root)) {
        for (const XmlNode* property : description->children) {
            if (is_ignored_ix_changes_property(*property, text)) {
                accepted_ranges.emplace_back(property->source_begin, property->source_end);
            }
        }
    }
    auto range = accepted_ranges.begin();
    for (const std::size_t section : sections) {
        while (range != accepted_ranges.end() && range->second <= section) ++range;
        // Ranges are half-open: a section at p is inside when begin <= p < end. With ranges
        // [10,50) and [80,120) and a section at 60, the first range is skipped because 50 <= 60,
        // and 60 < 80 gives the error.
        if (range == accepted_ranges.end() || section < range->first) {
            return "CDATA nodes are not accepted by the XMP 2004 RDF parser";
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
