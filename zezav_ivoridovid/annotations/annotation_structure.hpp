#pragma once

#include <map>
#include <optional>
#include <string>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/annotations/number_tree_index.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// Where annotations and fields sit in the logical structure: the structure element their
// /StructParent names in the parent tree, and the standard type that element maps to. The parent
// tree and the role map are read once, when first needed, and the answers for each role-mapped
// type are kept, so that a page with very many annotations costs little per annotation.
class AnnotationStructure {
public:
    AnnotationStructure(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    // The structure element dictionary (not a stream) the parent tree holds under the
    // dictionary's /StructParent; none without /StructParent, catalog, StructTreeRoot or ParentTree.
    Result<std::optional<pdf_reader::Dictionary>, PdfError> structure_element(const pdf_reader::Dictionary& dictionary);

    // "Link", "Form" or "Annot" when the element's /S is one of them or maps to one through the
    // role map; none otherwise, and for no element.
    Result<std::optional<std::string>, PdfError> standard_type(const std::optional<pdf_reader::Dictionary>& element);

    // The annotation's structure element has a /Lang other than null. Parents are not consulted.
    Result<bool, PdfError> has_language(const pdf_reader::Dictionary& annotation);

private:
    // The catalog's StructTreeRoot dictionary (or a stream's), when there is one.
    Result<std::optional<pdf_reader::Dictionary>, PdfError> struct_tree_root();
    Result<const NumberTreeIndex*, PdfError> parent_tree();
    Result<const pdf_reader::Dictionary*, PdfError> role_map();
    Result<std::optional<std::string>, PdfError> follow_role_map(const std::string& type);

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    std::optional<std::optional<NumberTreeIndex>> parent_tree_;      // outer: read yet
    std::optional<std::optional<pdf_reader::Dictionary>> role_map_;  // outer: read yet
    std::map<std::string, std::optional<std::string>> mapped_types_;
};

}  // namespace zezav_ivoridovid
