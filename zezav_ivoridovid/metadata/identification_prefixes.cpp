/*
 * Finds the PDF/A and PDF/UA identification properties that the packet writes with an unexpected
 * namespace prefix, and reports them as small numeric codes. Each public inspector pairs a fixed
 * table of code and local-name entries with its namespace URI and expected prefix, and passes them
 * to prefix_issues. prefix_issues asks identification_property_has_wrong_prefix about each name in
 * turn, and that function scans the packet's top-level properties.
 */
#include "zezav_ivoridovid/metadata/identification_prefixes.hpp"

#include <array>
#include <span>
#include <utility>

#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

using CodedProperty = std::pair<std::uint8_t, std::string_view>;

// Collects the code of each listed property whose first occurrence carries a wrong prefix. The
// packet is scanned once per table entry, and an empty span or a packet with all prefixes correct
// gives an empty set.
std::set<std::uint8_t> prefix_issues(const XmlNode& rdf_root, std::string_view text, std::string_view namespace_uri,
                                     std::string_view prefix, std::span<const CodedProperty> properties) {
    std::set<std::uint8_t> issues;
    for (const auto& [code, name] : properties) {
        if (identification_property_has_wrong_prefix(rdf_root, text, namespace_uri, name, prefix)) issues.insert(code);
    }
    return issues;
}

}  // namespace

bool identification_property_has_wrong_prefix(const XmlNode& rdf_root, std::string_view text,
                                               std::string_view namespace_uri, std::string_view name,
                                               std::string_view expected_prefix) {
    // Only the first property that matches both the namespace URI and the local name decides,
    // because the loop returns on it. For example, a packet that writes id:part in the pdfaid
    // namespace gives the prefix "id", which differs from "pdfaid", so the result is true.
    for (const XmpProperty& property : xmp_properties(rdf_root, text)) {
        if (property.namespace_uri() != namespace_uri || property.local_name() != name) continue;
        const std::optional<std::string_view> prefix = property.prefix(text);
        return prefix && *prefix != expected_prefix;
    }
    return false;
}

std::set<std::uint8_t> inspect_identification_prefixes(const XmlNode& rdf_root, std::string_view text) {
    // These codes must stay equal to the ones in pdfa_prefix_rules in identification_rules.cpp,
    // which looks the issues up by number.
    static constexpr std::array<CodedProperty, 4> properties{{{4, "part"}, {5, "conformance"}, {6, "amd"}, {7, "corr"}}};
    return prefix_issues(rdf_root, text, xmp_namespace::pdfaid, "pdfaid", properties);
}

std::set<std::uint8_t> inspect_pdfua_identification_prefixes(const XmlNode& rdf_root, std::string_view text) {
    // The PDF/UA validators look up codes 3, 4 and 5 by number, so renumbering these entries means
    // changing them too.
    static constexpr std::array<CodedProperty, 3> properties{{{3, "part"}, {4, "amd"}, {5, "corr"}}};
    return prefix_issues(rdf_root, text, xmp_namespace::pdfuaid, "pdfuaid", properties);
}

}  // namespace zezav_ivoridovid
