/*
 * Builds the DocumentFeatureSummary of one document. It resolves the catalog, lets the catalog,
 * page, optional-content and embedded-file inspections each append findings to the same summary,
 * then attaches the structure-tree summary. The first error from any step ends the run and is
 * returned in place of the summary.
 */
#include "zezav_ivoridovid/document_features/document_features_inspection.hpp"

#include <utility>

#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/document_features/catalog_features.hpp"
#include "zezav_ivoridovid/document_features/embedded_files.hpp"
#include "zezav_ivoridovid/document_features/optional_content.hpp"
#include "zezav_ivoridovid/document_features/page_features.hpp"
#include "zezav_ivoridovid/structure/structure_tree_inspection.hpp"

namespace zezav_ivoridovid::document_features {

Result<DocumentFeatureSummary, PdfError> inspect(const pdf_reader::Document& document,
                                                 const std::vector<PageEntry>& pages, const SafetyLimits& limits,
                                                 const EmbeddedPdfCheck& embedded) {
    auto catalog = resolve_catalog(document, limits);
    if (!catalog) return std::move(catalog).error();
    DocumentFeatureSummary summary;
    summary.catalog_id = catalog.value().root_id;
    // When the resolved catalog yields no dictionary, the four catalog-based inspections are
    // skipped and their lists stay empty, but the structure tree is still inspected.
    if (const pdf_reader::Dictionary* dictionary = catalog.value().dictionary()) {
        if (auto error = inspect_catalog_features(document, *dictionary, limits, summary)) return std::move(*error);
        if (auto error = inspect_page_features(document, pages, limits, summary)) return std::move(*error);
        if (auto error = inspect_optional_content(document, *dictionary, limits, summary)) return std::move(*error);
        if (auto error = inspect_embedded_files(document, *dictionary, limits, embedded, summary))
            return std::move(*error);
    }
    // The structure-tree walk receives the whole resolved catalog and the page list, not just the
    // dictionary.
    auto structure_tree = inspect_structure_tree(document, catalog.value(), pages, limits);
    if (!structure_tree) return std::move(structure_tree).error();
    summary.structure_tree = std::move(structure_tree).value();
    return summary;
}

}  // namespace zezav_ivoridovid::document_features
