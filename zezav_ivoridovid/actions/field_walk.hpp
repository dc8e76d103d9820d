#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::actions {

// One field of the interactive form: its dictionary, its label ("AcroForm field {i}", then
// "{label} child {j}" down the /Kids), its id when indirect, and its nesting depth.
struct FormField {
    const pdf_reader::Dictionary& dictionary;
    const std::string& label;
    std::optional<PdfObjectId> id;
    std::size_t depth;
};

using FormFieldVisitor = std::function<std::optional<PdfError>(const FormField& field)>;

// Visits the fields of the AcroForm's /Fields tree, each indirect one once. A kid without /T
// is a widget, not a field: neither it nor its /Kids are visited. Nesting deeper than the
// reference depth gives ReferenceDepth.
std::optional<PdfError> for_each_form_field(const pdf_reader::Document& document, const pdf_reader::Dictionary& acro_form,
                                            const SafetyLimits& limits, const FormFieldVisitor& visit);

}  // namespace zezav_ivoridovid::actions
