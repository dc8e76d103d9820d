/*
 * Turns a file path or caller bytes into a full validation report or a yes/no compliance answer.
 * Every entry point first admits the requested profile, then makes one shared copy of the input
 * within the size limit. Validation parses with inspections, settles the profile from the request
 * or from the document's own declaration, and judges the whole document. The compliance path
 * instead prepares, scans syntax and runs a preflight of leading rules before it builds
 * inspections, and it stops at the first failure. Embedded PDFs are judged through
 * embedded_file_complies, which is handed to the inspection step.
 */
#include "zezav_ivoridovid/validation/pipeline.hpp"

#include <memory>
#include <string>
#include <utility>

#include "zezav_ivoridovid/model/preparation.hpp"
#include "zezav_ivoridovid/validation/admission.hpp"
#include "zezav_ivoridovid/validation/compliance_preflight.hpp"
#include "zezav_ivoridovid/validation/declared_profile.hpp"
#include "zezav_ivoridovid/validation/input_file.hpp"
#include "zezav_ivoridovid/validation/validate_document.hpp"

namespace zezav_ivoridovid {
namespace {

ValidationError pdf_error(PdfError error) { return {ValidationError::Pdf{std::move(error)}}; }

// The one copy of caller-owned bytes that the object model shares, made only when the input
// limit admits them.
Result<std::shared_ptr<const std::string>> shared_input(std::string_view bytes, const SafetyLimits& limits) {
    // Checked before the copy, so an oversized view is rejected without allocating; a size equal
    // to the limit passes.
    if (bytes.size() > limits.max_input_size)
        return pdf_error(PdfError{PdfError::InputTooLarge{bytes.size(), limits.max_input_size}});
    return std::make_shared<const std::string>(bytes);
}

// The file reader checks the size before reading and again while reading, so the limit also holds
// for a file that grows; its error passes through unchanged.
Result<std::shared_ptr<const std::string>> shared_input(const std::filesystem::path& path, const SafetyLimits& limits) {
    auto bytes = read_input_file(path, limits.max_input_size);
    if (!bytes) return bytes.error();
    return std::make_shared<const std::string>(std::move(bytes).value());
}

// The requested profile, or else the one the document declares, admitted in turn.
Result<ValidationProfile> settled_profile(std::optional<ValidationProfile> requested, const DocumentFacts& document) {
    // A requested profile was already admitted by the entry point, so only a declared one is
    // admitted here.
    if (requested) return *requested;
    auto declared = declared_profile(document);
    if (!declared) return declared;
    if (auto error = admission_error(declared.value())) return std::move(*error);
    return declared;
}

// One run over an embedded file, for the check of the file that embeds it.
bool embedded_file_complies(std::string_view bytes, ValidationProfile profile, const SafetyLimits& limits,
                            const EmbeddedPdfCheck& nested) {
    // An inspection error counts as non-compliance instead of failing the outer run; the same
    // nested check is passed down, so files embedded in this one are judged the same way.
    auto inspected = from_bytes_with_inspections(bytes, limits, nested);
    if (!inspected) return false;
    auto [document, inspections] = std::move(inspected).value();
    // The full walk runs here, with no early stop, and only is_compliant is kept.
    return validate_document(std::move(document), std::move(inspections), profile, false).is_compliant;
}

Result<ValidationReport> validate_shared_bytes(std::shared_ptr<const std::string> bytes,
                                               std::optional<ValidationProfile> profile, const SafetyLimits& limits) {
    auto inspected =
        from_bytes_with_inspections(std::move(bytes), limits, EmbeddedPdfCheck(embedded_file_complies, limits));
    if (!inspected) return pdf_error(std::move(inspected).error());
    auto [document, inspections] = std::move(inspected).value();
    // The profile is settled only after parsing, because a declared profile is read from the
    // document's facts.
    const auto chosen = settled_profile(profile, document);
    if (!chosen) return chosen.error();
    return validate_document(std::move(document), std::move(inspections), chosen.value(), false);
}

}  // namespace

// Admission runs before any I/O, so an unacceptable request fails without touching the file.
Result<ValidationReport> validate_pdf(const std::filesystem::path& path, std::optional<ValidationProfile> profile,
                                      const SafetyLimits& limits) {
    if (auto error = admission_error(profile)) return std::move(*error);
    auto bytes = shared_input(path, limits);
    if (!bytes) return bytes.error();
    auto report = validate_shared_bytes(std::move(bytes).value(), profile, limits);
    // The path is set only on a successful report.
    if (report) report.value().path = path.string();
    return report;
}

Result<ValidationReport> validate_pdf_bytes(std::string_view bytes, std::optional<ValidationProfile> profile,
                                            const SafetyLimits& limits) {
    if (auto error = admission_error(profile)) return std::move(*error);
    auto shared = shared_input(bytes, limits);
    if (!shared) return shared.error();
    return validate_shared_bytes(std::move(shared).value(), profile, limits);
}

Result<ValidationReport> validate_pdf_bytes(std::shared_ptr<const std::string> bytes,
                                            std::optional<ValidationProfile> profile, const SafetyLimits& limits) {
    if (auto error = admission_error(profile)) return std::move(*error);
    return validate_shared_bytes(std::move(bytes), profile, limits);
}

Result<ComplianceResult> is_pdf_compliant(const std::filesystem::path& path, std::optional<ValidationProfile> profile,
                                          const SafetyLimits& limits) {
    if (auto error = admission_error(profile)) return std::move(*error);
    auto bytes = shared_input(path, limits);
    if (!bytes) return bytes.error();
    return is_pdf_compliant_bytes(std::move(bytes).value(), profile, limits);
}

Result<ComplianceResult> is_pdf_compliant_bytes(std::string_view bytes, std::optional<ValidationProfile> profile,
                                                const SafetyLimits& limits) {
    if (auto error = admission_error(profile)) return std::move(*error);
    auto shared = shared_input(bytes, limits);
    if (!shared) return shared.error();
    return is_pdf_compliant_bytes(std::move(shared).value(), profile, limits);
}

// The local shared pointer keeps the bytes alive, so *bytes stays valid for the syntax scan and
// the inspections below.
Result<ComplianceResult> is_pdf_compliant_bytes(std::shared_ptr<const std::string> bytes,
                                                std::optional<ValidationProfile> profile, const SafetyLimits& limits) {
    if (auto error = admission_error(profile)) return std::move(*error);
    auto preparation = prepare_for_validation(bytes, limits);
    if (!preparation) return pdf_error(std::move(preparation).error());
    const auto chosen = settled_profile(profile, preparation.value().document);
    if (!chosen) return chosen.error();

    // The syntax scan runs once here; its result feeds the preflight and is then moved into the
    // inspections.
    auto syntax = scan_prepared_syntax(preparation.value(), *bytes, limits);
    if (!syntax) return pdf_error(std::move(syntax).error());
    // A failing preflight answers non-compliant at once and skips the inspections; passing it
    // settles nothing, so the full run follows.
    if (!passes_compliance_preflight(chosen.value(), preparation.value().document, syntax.value()))
        return ComplianceResult{chosen.value(), false};

    auto inspected = into_inspections_with_syntax(std::move(preparation).value(), *bytes, limits, std::move(syntax).value(),
                                                  EmbeddedPdfCheck(embedded_file_complies, limits));
    if (!inspected) return pdf_error(std::move(inspected).error());
    auto [document, inspections] = std::move(inspected).value();
    // Only the yes/no answer is needed, so the walk may end early and the report's failure list
    // can be partial.
    const auto report = validate_document(std::move(document), std::move(inspections), chosen.value(), true);
    return ComplianceResult{chosen.value(), report.is_compliant};
}

}  // namespace zezav_ivoridovid
