#include "zezav_ivoridovid/metadata/rdf_terms.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"

namespace zezav_ivoridovid {
namespace {

RdfTerm term_of_local_name(std::string_view local_name) {
    static constexpr std::array<std::pair<std::string_view, RdfTerm>, 12> terms{{
        {"RDF", RdfTerm::Rdf},
        {"ID", RdfTerm::Id},
        {"about", RdfTerm::About},
        {"parseType", RdfTerm::ParseType},
        {"resource", RdfTerm::Resource},
        {"nodeID", RdfTerm::NodeId},
        {"datatype", RdfTerm::Datatype},
        {"Description", RdfTerm::Description},
        {"li", RdfTerm::Li},
        {"bagID", RdfTerm::Retired},
        {"aboutEach", RdfTerm::Retired},
        {"aboutEachPrefix", RdfTerm::Retired},
    }};
    for (const auto& [name, term] : terms) {
        if (name == local_name) return term;
    }
    return RdfTerm::Other;
}

}  // namespace

RdfTerm rdf_term(const XmlName& name) {
    if (name.namespace_uri != xmp_namespace::rdf) return RdfTerm::Other;
    return term_of_local_name(name.local_name);
}

RdfTerm rdf_attribute_term(const XmlAttribute& attribute, const XmlNode& element) {
    if (!attribute.name.namespace_uri && element.name.namespace_uri == xmp_namespace::rdf) {
        if (attribute.name.local_name == "ID") return RdfTerm::Id;
        if (attribute.name.local_name == "about") return RdfTerm::About;
    }
    return rdf_term(attribute.name);
}

}  // namespace zezav_ivoridovid
