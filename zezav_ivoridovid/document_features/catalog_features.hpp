#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// The catalog entries the rules judge (/OCProperties, /Requirements, the /Names entries,
// /NeedsRendering, /Perms, /AcroForm /XFA) and, under DocMDP, the signature references of the
// whole object table. Every finding names the catalog. Fails only with ReferenceDepth.
std::optional<PdfError> inspect_catalog_features(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                                 DocumentFeatureSummary& summary);

}  // namespace zezav_ivoridovid::document_features
