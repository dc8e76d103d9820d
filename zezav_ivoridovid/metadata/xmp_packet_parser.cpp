/*
 * Turns the bytes of a Metadata stream into XmpMetadata. parse_xmp decodes the bytes, checks
 * nesting depth, and parses the XML, retrying once after repairing control characters. It then
 * locates the rdf:RDF root and rejects misplaced CDATA and bad RDF syntax before filling anything.
 * The metadata is filled in this order: pdfaid:part, the schema findings that depend on it, the
 * other property facts, the header flags, and the encoding flag. The first check that fails ends
 * parsing with its error text. Every later helper indexes `text`, the string that was actually
 * parsed.
 */
#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"

#include <algorithm>
#include <optional>

#include "zezav_ivoridovid/metadata/extension_schemas.hpp"
#include "zezav_ivoridovid/metadata/identification_prefixes.hpp"
#include "zezav_ivoridovid/metadata/predefined_xmp_properties.hpp"
#include "zezav_ivoridovid/metadata/rdf_syntax.hpp"
#include "zezav_ivoridovid/metadata/xml_controls.hpp"
#include "zezav_ivoridovid/metadata/xml_depth.hpp"
#include "zezav_ivoridovid/metadata/xml_lexical_scan.hpp"
#include "zezav_ivoridovid/metadata/xml_parser.hpp"
#include "zezav_ivoridovid/metadata/xmp_ix_changes.hpp"
#include "zezav_ivoridovid/metadata/xmp_localized_text.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_header.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"
#include "zezav_ivoridovid/metadata/xmp_root.hpp"
#include "zezav_ivoridovid/metadata/xmp_text_decoding.hpp"

namespace zezav_ivoridovid {
namespace {

// Parses the text; when that fails, repairs its control characters and tries once more, and
// the second failure is the one reported. The repaired text replaces `text`.
Result<XmlDocument, std::string> parse_with_repair(std::string& text) {
    Result<XmlDocument, std::string> first = parse_xml_document(text);
    if (first) return first;
    // The repaired text replaces `text`, so source positions in the returned document index the
    // repaired string, and callers must keep using it.
    text = repair_xml_controls(text);
    // Repair changes the text, so its depth is checked again. A depth error here is returned
    // instead of any parse error.
    if (std::optional<std::string> error = preflight_xml_depth(text)) return std::move(*error);
    return parse_xml_document(text);
}

// The schema findings: extension schemas, predefined properties and their value types,
// identification prefixes.
void record_schema_findings(const XmlNode& rdf_root, std::string_view text, bool declares_part_2_or_3,
                            XmpMetadata& metadata) {
    // Every inspection gets the same root and text; the part 2 or 3 flag is computed by parse_xmp
    // from the pdfaid:part values.
    metadata.extension_schema_issues = inspect_extension_schemas(rdf_root, text, declares_part_2_or_3);
    // Definitions are gathered once and shared by the four inspections that compare properties
    // against them.
    const ExtensionSchemaDefinitions definitions = extension_schema_property_definitions(rdf_root, text);
    metadata.undefined_predefined_properties =
        inspect_predefined_xmp_properties(rdf_root, text, definitions, declares_part_2_or_3);
    metadata.predefined_value_type_mismatches =
        inspect_predefined_xmp_value_types(rdf_root, text, definitions, declares_part_2_or_3);
    metadata.undefined_extension_properties =
        inspect_undefined_extension_xmp_properties(rdf_root, text, definitions, declares_part_2_or_3);
    metadata.extension_value_type_mismatches =
        inspect_extension_xmp_value_types(rdf_root, text, definitions, declares_part_2_or_3);
    metadata.identification_prefix_issues = inspect_identification_prefixes(rdf_root, text);
    metadata.pdfua_identification_prefix_issues = inspect_pdfua_identification_prefixes(rdf_root, text);
}

bool declares_part_2_or_3(const std::vector<std::string>& pdfaid_parts) {
    // Compares whole strings, so only values exactly "2" or "3" count.
    return std::any_of(pdfaid_parts.begin(), pdfaid_parts.end(),
                       [](const std::string& part) { return part == "2" || part == "3"; });
}

std::vector<std::string> dublin_core_titles(const XmlNode& rdf_root) {
    std::vector<std::string> titles;
    for (const XmlNode* title : property_nodes(rdf_root, xmp_namespace::dc, "title")) {
        // Titles that yield no localized value are skipped here, but has_title still counts their
        // elements.
        if (std::optional<std::string> value = localized_text_value(XmpProperty::of_element(*title))) {
            titles.push_back(std::move(*value));
        }
    }
    return titles;
}

// Creators come only from ordered arrays of simple items; a Bag names no order of authorship.
std::vector<std::string> dublin_core_creators(const std::vector<const XmlNode*>& creator_nodes) {
    std::vector<std::string> creators;
    for (const XmlNode* creator : creator_nodes) {
        const XmpProperty property = XmpProperty::of_element(*creator);
        const std::optional<XmpArrayKind> kind = property.array_kind();
        // Alt is accepted alongside Seq; Bag arrays and creators that are not arrays are skipped.
        if (kind != XmpArrayKind::Seq && kind != XmpArrayKind::Alt) continue;
        // A creator array with any non-simple item contributes nothing, not a partial list.
        if (std::optional<std::vector<std::string>> values = ordered_array_values(property.array_items())) {
            creators.insert(creators.end(), values->begin(), values->end());
        }
    }
    return creators;
}

void record_property_facts(const XmlNode& rdf_root, std::string_view text, XmpMetadata& metadata) {
    metadata.pdfaid_conformances = property_values(rdf_root, text, xmp_namespace::pdfaid, "conformance");
    metadata.pdfaid_revs = property_values(rdf_root, text, xmp_namespace::pdfaid, "rev");
    metadata.pdfuaid_parts = property_values(rdf_root, text, xmp_namespace::pdfuaid, "part");
    metadata.titles = dublin_core_titles(rdf_root);
    const std::vector<const XmlNode*> creator_nodes = property_nodes(rdf_root, xmp_namespace::dc, "creator");
    metadata.creators = dublin_core_creators(creator_nodes);
    // Counts every dc:creator element found, including those dropped above, so it can be non-zero
    // while creators is empty.
    metadata.creator_property_count = creator_nodes.size();
    metadata.descriptions = localized_text_values(rdf_root);
    metadata.keywords = property_values(rdf_root, text, xmp_namespace::pdf, "Keywords");
    metadata.creator_tools = property_values(rdf_root, text, xmp_namespace::xmp, "CreatorTool");
    metadata.producers = property_values(rdf_root, text, xmp_namespace::pdf, "Producer");
    metadata.create_dates = property_values(rdf_root, text, xmp_namespace::xmp, "CreateDate");
    metadata.modify_dates = property_values(rdf_root, text, xmp_namespace::xmp, "ModifyDate");
    // Relies on parse_xmp having set pdfaid_parts before this call.
    if (!metadata.pdfaid_parts.empty()) metadata.first_pdfaid_part = metadata.pdfaid_parts.front();
    if (!metadata.pdfaid_conformances.empty()) metadata.first_pdfaid_conformance = metadata.pdfaid_conformances.front();
    metadata.has_pdfaid_properties = contains_namespace_property(rdf_root, text, xmp_namespace::pdfaid);
    metadata.has_pdfuaid_properties = contains_namespace_property(rdf_root, text, xmp_namespace::pdfuaid);
    // Set from the presence of dc:title elements, whether or not a localized value was taken from
    // them.
    metadata.has_title = !property_nodes(rdf_root, xmp_namespace::dc, "title").empty();
    const std::vector<XmpProperty> properties = xmp_properties(rdf_root, text);
    // True when any property in the packet, in any namespace, is an array that
    // lang_alt_without_x_default flags.
    metadata.has_lang_alt_without_x_default =
        std::any_of(properties.begin(), properties.end(), lang_alt_without_x_default);
}

}  // namespace

Result<XmpMetadata, std::string> parse_xmp(std::string_view bytes) {
    std::string text = decode_xmp_text(bytes);
    // Depth is checked on the decoded text before any parse, and again on the tree once it is
    // built.
    if (std::optional<std::string> error = preflight_xml_depth(text)) return std::move(*error);
    Result<XmlDocument, std::string> parsed = parse_with_repair(text);
    if (!parsed) return std::move(parsed.error());
    const XmlDocument& document = parsed.value();
    if (std::optional<std::string> error = validate_xml_depth(document)) return std::move(*error);

    XmpMetadata metadata;
    const XmpRoot root = find_xmp_root(document);
    // A packet without rdf:RDF is not an error: the default metadata comes back with every list
    // empty and every flag false, packet_is_utf8 included.
    if (!root.rdf) return metadata;
    // CDATA is checked before RDF syntax, so a packet with both problems reports the CDATA error.
    if (std::optional<std::string> error = validate_cdata_usage(*root.rdf, text)) return std::move(*error);
    if (std::optional<std::string> error = validate_rdf_syntax(*root.rdf, text)) return std::move(*error);

    metadata.pdfaid_parts = property_values(*root.rdf, text, xmp_namespace::pdfaid, "part");
    // Part values are read ahead of the other facts because the schema inspections depend on
    // whether part 2 or 3 is declared.
    record_schema_findings(*root.rdf, text, declares_part_2_or_3(metadata.pdfaid_parts), metadata);
    record_property_facts(*root.rdf, text, metadata);
    // Both header flags stay false when the root has no xpacket header.
    if (root.xpacket_header) {
        metadata.packet_header_has_bytes = has_quoted_assignment(*root.xpacket_header, "bytes");
        metadata.packet_header_has_encoding = has_quoted_assignment(*root.xpacket_header, "encoding");
    }
    // Judged on the original bytes, not on the decoded text.
    metadata.packet_is_utf8 = packet_is_utf8(bytes);
    return metadata;
}

}  // namespace zezav_ivoridovid
