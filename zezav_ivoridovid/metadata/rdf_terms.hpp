#pragma once

#include <cstdint>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

// Codes of the RDF vocabulary; `Other` also stands for every name outside the RDF namespace.
enum class RdfTerm : std::uint8_t {
    Other = 0,
    Rdf = 1,
    Id = 2,
    About = 3,
    ParseType = 4,
    Resource = 5,
    NodeId = 6,
    Datatype = 7,
    Description = 8,
    Li = 9,
    Retired = 10,  // bagID, aboutEach, aboutEachPrefix
};

RdfTerm rdf_term(const XmlName& name);

// The term of an attribute of `element`; an unqualified "ID" or "about" on an element in the RDF
// namespace counts as that RDF term.
RdfTerm rdf_attribute_term(const XmlAttribute& attribute, const XmlNode& element);

}  // namespace zezav_ivoridovid
