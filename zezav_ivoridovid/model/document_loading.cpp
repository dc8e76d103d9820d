/*
 * Turns the run's safety limits into reader load options and loads the input, trying the repaired
 * copy first and falling back to the bytes as given.
 */
#include "zezav_ivoridovid/model/document_loading.hpp"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "zezav_ivoridovid/model/repair.hpp"

namespace zezav_ivoridovid {
namespace {

// Only the decoded stream size and the xref section count come from the limits; every other option
// keeps the reader's default.
pdf_reader::LoadOptions load_options(const SafetyLimits& limits) {
    pdf_reader::LoadOptions options;
    options.max_decoded_stream_size = limits.max_decoded_stream_size;
    // One section more than the syntax scan accepts, so that the scan, not the reader, reports
    // the first section beyond the run's limit.
    options.max_xref_sections = limits.max_xref_revisions == std::numeric_limits<std::size_t>::max()
                                    ? limits.max_xref_revisions
                                    : limits.max_xref_revisions + 1;
    return options;
}

}  // namespace

Result<pdf_reader::Document, PdfError> load_document(std::shared_ptr<const std::string> bytes,
                                                    const SafetyLimits& limits) {
    const pdf_reader::LoadOptions options = load_options(limits);
    // A failed load of the repaired copy is dropped without a trace; only the error of the
    // unrepaired attempt can reach the caller.
    if (auto repaired = repair_for_parsing(*bytes)) {
        auto loaded = pdf_reader::Document::load(std::make_shared<const std::string>(std::move(*repaired)), options);
        if (auto* document = std::get_if<pdf_reader::Document>(&loaded)) return std::move(*document);
    }
    // The caller's shared buffer moves into the reader.
    auto loaded = pdf_reader::Document::load(std::move(bytes), options);
    if (auto* error = std::get_if<pdf_reader::LoadError>(&loaded))
        return PdfError{PdfError::Parse{std::move(error->message)}};
    return std::move(std::get<pdf_reader::Document>(loaded));
}

}  // namespace zezav_ivoridovid
