#pragma once

#include <optional>
#include <set>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// The references in `array` and in the arrays written directly inside it, at any depth.
void collect_object_references(const pdf_reader::Array& array, std::set<pdf_reader::ObjectId>& references);

// The optional-content configurations of the catalog's /OCProperties: /D, then each
// dictionary of /Configs, numbered from 0 in that order. Their names, /AS entries and /Order
// arrays are judged; the findings carry no object id. Fails only with ReferenceDepth.
std::optional<PdfError> inspect_optional_content(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                                 DocumentFeatureSummary& summary);

}  // namespace zezav_ivoridovid::document_features
