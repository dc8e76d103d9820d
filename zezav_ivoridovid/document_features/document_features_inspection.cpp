#include "zezav_ivoridovid/document_features/document_features_inspection.hpp"

#include <utility>

#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/structure/structure_tree_inspection.hpp"

namespace zezav_ivoridovid::document_features {

Result<DocumentFeatureSummary, PdfError> inspect(const pdf_reader::Document& document,
                                                 const std::vector<PageEntry>& /*pages*/, const SafetyLimits& limits) {
    auto catalog = resolve_catalog(document, limits);
    if (!catalog) return std::move(catalog).error();
    auto structure_tree = inspect_structure_tree(document, catalog.value(), limits);
    if (!structure_tree) return std::move(structure_tree).error();
    return DocumentFeatureSummary{std::move(structure_tree).value()};
}

}  // namespace zezav_ivoridovid::document_features
