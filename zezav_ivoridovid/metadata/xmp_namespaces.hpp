/*
 * Names the namespace URIs that XMP parsing matches against and gives the helpers that compare a
 * parsed name with them. Names are compared by namespace URI and local name, never by prefix. The
 * Dublin Core alias is folded into dc, so properties written with either URI match dc.
 */
#pragma once

#include <optional>
#include <string_view>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid::xmp_namespace {

inline constexpr std::string_view rdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
inline constexpr std::string_view xml = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view x = "adobe:ns:meta/";
inline constexpr std::string_view dc = "http://purl.org/dc/elements/1.1/";
inline constexpr std::string_view xmp = "http://ns.adobe.com/xap/1.0/";
inline constexpr std::string_view pdf = "http://ns.adobe.com/pdf/1.3/";
inline constexpr std::string_view pdfaid = "http://www.aiim.org/pdfa/ns/id/";
inline constexpr std::string_view pdfuaid = "http://www.aiim.org/pdfua/ns/id/";
inline constexpr std::string_view pdfa_extension = "http://www.aiim.org/pdfa/ns/extension/";
inline constexpr std::string_view pdfa_schema = "http://www.aiim.org/pdfa/ns/schema#";
inline constexpr std::string_view pdfa_property = "http://www.aiim.org/pdfa/ns/property#";
inline constexpr std::string_view pdfa_type = "http://www.aiim.org/pdfa/ns/type#";
inline constexpr std::string_view pdfa_field = "http://www.aiim.org/pdfa/ns/field#";

// A Dublin Core URI without the "elements/" segment that writers use; it is read as `dc`.
inline constexpr std::string_view dc_alias = "http://purl.org/dc/1.1/";

}  // namespace zezav_ivoridovid::xmp_namespace

namespace zezav_ivoridovid {

// The namespace of a name as XMP reads it: the Dublin Core alias becomes Dublin Core.
inline std::optional<std::string_view> xmp_namespace_of(const XmlName& name) {
    // A name with no namespace has no XMP namespace, so has_xmp_name never matches it.
    if (!name.namespace_uri) return std::nullopt;
    if (*name.namespace_uri == xmp_namespace::dc_alias) return xmp_namespace::dc;
    return std::string_view(*name.namespace_uri);
}

inline bool has_xmp_name(const XmlName& name, std::string_view namespace_uri, std::string_view local_name) {
    // An empty optional compares unequal to every URI, so names without a namespace never match.
    return xmp_namespace_of(name) == namespace_uri && name.local_name == local_name;
}

// Compares against the xml namespace directly, without going through xmp_namespace_of.
inline bool is_xml_lang(const XmlAttribute& attribute) { return attribute.name.is(xmp_namespace::xml, "lang"); }

}  // namespace zezav_ivoridovid
