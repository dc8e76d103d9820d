/*
 * Holds what parse_xmp extracts from one XMP packet for the rule checks: lists of property values,
 * the findings of the schema inspections, and flags about the packet header and encoding. A
 * default-constructed value, with empty lists and every flag false, is what parse_xmp returns when
 * the document has no rdf:RDF root.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zezav_ivoridovid/metadata/extension_schema_issue.hpp"

namespace zezav_ivoridovid {

// The facts of one parsed XMP packet. Lists keep document order; sets are sorted so that
// messages built from them are deterministic.
struct XmpMetadata {
    std::vector<std::string> pdfaid_parts;
    std::vector<std::string> pdfaid_conformances;
    std::vector<std::string> pdfaid_revs;
    std::vector<std::string> pdfuaid_parts;
    std::vector<std::string> titles;
    std::vector<std::string> creators;
    std::vector<std::string> descriptions;
    std::vector<std::string> keywords;
    std::vector<std::string> creator_tools;
    std::vector<std::string> producers;
    std::vector<std::string> create_dates;
    std::vector<std::string> modify_dates;
    // Copies of the front of pdfaid_parts and pdfaid_conformances, set only when those lists are
    // non-empty.
    std::optional<std::string> first_pdfaid_part;
    std::optional<std::string> first_pdfaid_conformance;
    // Counts every dc:creator property element, including those whose values were not collected
    // into creators.
    std::size_t creator_property_count = 0;
    std::set<ExtensionSchemaIssue> extension_schema_issues;
    std::set<std::string> undefined_predefined_properties;
    std::set<std::string> predefined_value_type_mismatches;
    std::set<std::string> undefined_extension_properties;
    std::set<std::string> extension_value_type_mismatches;
    std::set<std::uint8_t> identification_prefix_issues;
    std::set<std::uint8_t> pdfua_identification_prefix_issues;
    bool has_pdfaid_properties = false;
    bool has_pdfuaid_properties = false;
    bool has_title = false;
    bool packet_header_has_bytes = false;
    bool packet_header_has_encoding = false;
    bool packet_is_utf8 = false;
    bool has_lang_alt_without_x_default = false;

    // Compares every member, sets and optionals included, so two results are equal only when all
    // their facts match.
    friend bool operator==(const XmpMetadata&, const XmpMetadata&) = default;
};

}  // namespace zezav_ivoridovid
