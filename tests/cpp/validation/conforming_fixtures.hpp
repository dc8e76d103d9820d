#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"

namespace zezav_ivoridovid::testing_fixtures {

inline constexpr PdfObjectId metadata_id{12, 0};

// A document whose catalog, Metadata stream and UTF-8 packet pass the document-level rules,
// declaring the given PDF/A part and conformance values.
inline DocumentFacts declaring(std::vector<std::string> parts, std::vector<std::string> conformances) {
    XmpMetadata xmp;
    xmp.has_pdfaid_properties = true;
    xmp.packet_is_utf8 = true;
    xmp.pdfaid_parts = std::move(parts);
    xmp.pdfaid_conformances = std::move(conformances);
    DocumentFacts document;
    document.xmp = std::move(xmp);
    document.metadata_id = metadata_id;
    document.catalog_resolved = true;
    document.metadata_present = document.metadata_is_stream = true;
    document.metadata_type_ok = document.metadata_subtype_ok = true;
    return document;
}

// As declaring(), for PDF/UA-1: pdfuaid:part 1 and a dc:title.
inline DocumentFacts declaring_pdfua1() {
    DocumentFacts document = declaring({}, {});
    document.xmp->has_pdfuaid_properties = document.xmp->has_title = true;
    document.xmp->pdfuaid_parts = {"1"};
    return document;
}

// Inspections of a well-formed, tagged file: valid header line and binary comment, nothing after
// %%EOF, an /ID, and tagging that every catalog-level structure rule accepts.
inline InspectionSummary clean_inspections() {
    InspectionSummary inspections;
    HeaderSummary& header = inspections.syntax.header;
    header.header_valid = header.header_valid_pdfa2 = header.binary_comment_valid = true;
    header.last_trailer_id = "id";
    StructureTreeSummary& tree = inspections.document_features.structure_tree;
    tree.has_mark_info = tree.marked = true;
    tree.has_viewer_preferences = tree.display_doc_title = true;
    tree.has_struct_tree_root = tree.struct_tree_root_is_dictionary = true;
    return inspections;
}

}  // namespace zezav_ivoridovid::testing_fixtures
