#include "zezav_ivoridovid/model/preparation.hpp"

#include <utility>

namespace zezav_ivoridovid {
namespace {

PdfError loading_unavailable() { return {PdfError::Parse{"document loading is not available in this build"}}; }

}  // namespace

Result<ValidationPreparation, PdfError> prepare_for_validation(std::string_view bytes, const SafetyLimits& limits) {
    if (bytes.size() > limits.max_input_size)
        return PdfError{PdfError::InputTooLarge{bytes.size(), limits.max_input_size}};
    return loading_unavailable();
}

Result<SyntaxSummary, PdfError> scan_syntax(const ValidationPreparation&, std::string_view, const SafetyLimits&) {
    return loading_unavailable();
}

Result<InspectedDocument, PdfError> into_inspections_with_syntax(ValidationPreparation, std::string_view,
                                                                 const SafetyLimits&, SyntaxSummary) {
    return loading_unavailable();
}

Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::string_view bytes, const SafetyLimits& limits) {
    auto preparation = prepare_for_validation(bytes, limits);
    if (!preparation) return std::move(preparation).error();
    auto syntax = scan_syntax(preparation.value(), bytes, limits);
    if (!syntax) return std::move(syntax).error();
    return into_inspections_with_syntax(std::move(preparation).value(), bytes, limits, std::move(syntax).value());
}

}  // namespace zezav_ivoridovid
