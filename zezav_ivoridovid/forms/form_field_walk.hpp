#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/object_resolution/visited.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// One field of the form-field tree as the walk meets it.
struct FormField {
    const pdf_reader::Dictionary& field;
    const std::string& label;  // "AcroForm field {i}", "{parent label} child {j}"
    std::optional<PdfObjectId> id;
    std::size_t depth = 0;  // 0 for the entries of /Fields
};

using FormFieldVisitor = std::function<std::optional<PdfError>(const FormField&)>;

// Walks the AcroForm's /Fields and their /Kids, each field once: the one field walk, which the
// form, action and signature inspections visit with their own visitors. A kid without /T is a widget,
// not a field: neither it nor its kids are visited. Fails with ReferenceDepth below the depth
// limit or in a resolution, and with the first error of the visitor.
std::optional<PdfError> for_each_form_field(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& acro_form, const SafetyLimits& limits,
                                            const FormFieldVisitor& visitor);

// The walk of one /Fields or /Kids entry and the fields below it.
std::optional<PdfError> visit_form_field(const pdf_reader::Document& document, const pdf_reader::Object& value,
                                         const std::string& label, std::size_t depth, bool top_level,
                                         const SafetyLimits& limits, Visited& visited,
                                         const FormFieldVisitor& visitor);

}  // namespace zezav_ivoridovid
