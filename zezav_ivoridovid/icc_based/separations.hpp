#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/icc_based/equivalent_objects.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::icc_based {

// Finds the Separation spaces inside colour spaces and checks that every Separation of one
// colorant name uses one alternate space and one tint transform: the first one met sets them,
// each later one that differs gives "Separation /{name} has inconsistent alternate space or
// tint transform".
class SeparationCollector {
public:
    SeparationCollector(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits), equivalent_(document, limits) {}

    // Walks one colour space that content on `page` selected: arrays, dictionaries and stream
    // dictionaries, references followed once each. Fails only with ReferenceDepth.
    std::optional<PdfError> collect(const pdf_reader::Object& space, std::optional<std::size_t> page);
    std::vector<RuleFailure> take() && { return std::move(findings_); }

private:
    std::optional<PdfError> walk(const pdf_reader::Object& object, std::size_t depth);
    std::optional<PdfError> check_separation(const pdf_reader::Array& array);

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    EquivalentObjects equivalent_;
    std::map<std::string, std::pair<pdf_reader::Object, pdf_reader::Object>> first_;  // alternate, tint transform
    std::set<pdf_reader::ObjectId> visited_;
    std::set<const void*> walked_spaces_;  // direct spaces recorded at several places
    std::vector<RuleFailure> findings_;
    std::optional<std::size_t> page_;  // of the colour space being walked
};

}  // namespace zezav_ivoridovid::icc_based
