/*
 * Turns input bytes into a loaded document plus the DocumentFacts the rules read, and then into
 * the full set of inspections. prepare_for_validation checks the input size, loads the document,
 * checks object counts, resolves the catalog and collects the pages. It then gathers trailer,
 * Info, Metadata, output intent and font facts, and any PdfError on the way ends the run. The
 * inspection entry points either reuse a syntax summary computed elsewhere or set up the syntax
 * scan themselves, and both hand a SyntaxScan to inspect_prepared. The string_view overloads
 * refuse oversized input and otherwise copy it once into shared storage.
 */
#include "zezav_ivoridovid/model/preparation.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/model/document_loading.hpp"
#include "zezav_ivoridovid/model/fonts_summary.hpp"
#include "zezav_ivoridovid/model/inspect_prepared.hpp"
#include "zezav_ivoridovid/model/metadata_facts.hpp"
#include "zezav_ivoridovid/model/output_intents.hpp"
#include "zezav_ivoridovid/model/trailer_facts.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"
#include "zezav_ivoridovid/syntax/syntax_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

// The PDF/A-1 implementation limit on indirect objects; it applies whatever the profile.
constexpr std::size_t indirect_object_limit = 8'388'607;

// Counts cross-reference entries in use, not the document's size, against the fixed limit, so that
// error is reported first. The configured max_object_count is then compared with the document's
// size.
std::optional<PdfError> object_count_error(const pdf_reader::Document& document, const SafetyLimits& limits) {
    std::size_t in_use = 0;
    for (const pdf_reader::XrefEntry& entry : document.xref_entries())
        if (entry.kind != pdf_reader::XrefEntryKind::Free) ++in_use;
    if (in_use > indirect_object_limit) return PdfError{PdfError::PdfA1ObjectLimit{in_use, indirect_object_limit}};
    if (document.size() > limits.max_object_count)
        return PdfError{PdfError::TooManyObjects{document.size(), limits.max_object_count}};
    return std::nullopt;
}

// Everything the rules read besides the trailer: Info, Metadata, output intents and fonts.
std::optional<PdfError> read_content_facts(const pdf_reader::Document& document, const CatalogLookup& catalog,
                                           const SafetyLimits& limits, DocumentFacts& facts) {
    // Info is read even when the catalog did not resolve. Metadata and output intents need the
    // catalog dictionary, and fonts are summarised in every case.
    if (auto error = read_info(document, limits, facts)) return error;
    if (const pdf_reader::Dictionary* dictionary = catalog.dictionary()) {
        if (auto error = read_metadata(document, *dictionary, limits, facts)) return error;
        auto intents = gather_output_intents(document, *dictionary, limits);
        if (!intents) return std::move(intents).error();
        facts.output_intents = std::move(intents).value();
    }
    const auto fonts = summarize_fonts(document, limits);
    // The first error returns at once; facts already written stay, but the caller discards them
    // along with the error.
    if (!fonts) return fonts.error();
    facts.font_count = fonts.value().fonts;
    facts.embedded_font_count = fonts.value().embedded;
    return std::nullopt;
}

}  // namespace

Result<ValidationPreparation, PdfError> prepare_for_validation(std::shared_ptr<const std::string> bytes,
                                                               const SafetyLimits& limits) {
    // This overload checks the size as well, since shared input can arrive without passing through
    // the string_view overload.
    if (bytes->size() > limits.max_input_size)
        return PdfError{PdfError::InputTooLarge{bytes->size(), limits.max_input_size}};
    auto loaded = load_document(std::move(bytes), limits);
    if (!loaded) return std::move(loaded).error();
    pdf_reader::Document document = std::move(loaded).value();
    // Object counts are checked before any catalog or page resolution walks the objects.
    if (auto error = object_count_error(document, limits)) return std::move(*error);

    auto catalog = resolve_catalog(document, limits);
    if (!catalog) return std::move(catalog).error();
    std::optional<std::vector<PageEntry>> pages;
    if (const pdf_reader::Dictionary* dictionary = catalog.value().dictionary()) {
        // Pages are collected only from a resolved catalog dictionary. An error here ends the run
        // even if the facts would later be withheld.
        auto collected = collect_pages(document, *dictionary, limits);
        if (!collected) return std::move(collected).error();
        pages = std::move(collected).value();
    }

    DocumentFacts facts;
    facts.version = document.version();
    facts.object_count = document.size();
    facts.catalog_id = catalog.value().root_id;
    if (auto error = read_trailer_facts(document, limits, facts)) return std::move(*error);
    // Both conditions are needed: an encrypted document that did decrypt still gets full facts. On
    // this path the collected pages are dropped, and catalog_resolved and page_count are never
    // set.
    if (facts.encrypted && document.decryption_error()) {
        // Nothing but the trailer can be read from a document the reader could not decrypt.
        facts.facts_withheld = true;
        return ValidationPreparation{std::move(facts), std::move(document), std::nullopt};
    }
    facts.catalog_resolved = catalog.value().dictionary() != nullptr;
    facts.page_count = pages ? pages->size() : 0;
    if (auto error = read_content_facts(document, catalog.value(), limits, facts)) return std::move(*error);
    return ValidationPreparation{std::move(facts), std::move(document), std::move(pages)};
}

Result<ValidationPreparation, PdfError> prepare_for_validation(std::string_view bytes, const SafetyLimits& limits) {
    // Refused before the copy, which the limit is there to spare.
    if (bytes.size() > limits.max_input_size)
        return PdfError{PdfError::InputTooLarge{bytes.size(), limits.max_input_size}};
    return prepare_for_validation(std::make_shared<const std::string>(bytes), limits);
}

Result<SyntaxSummary, PdfError> scan_prepared_syntax(const ValidationPreparation& preparation, std::string_view bytes,
                                            const SafetyLimits& limits) {
    return inspect(bytes, preparation.object_model, limits);
}

Result<InspectedDocument, PdfError> into_inspections_with_syntax(ValidationPreparation preparation,
                                                                 std::string_view bytes, const SafetyLimits& limits,
                                                                 SyntaxSummary syntax, const EmbeddedPdfCheck& embedded) {
    // Wraps the already computed summary as a scan whose call moves it out, so only the first call
    // yields it. Here false is passed, where the combined entry point passes the result of
    // load_every_object().
    SyntaxScan scanned([&syntax] { return Result<SyntaxSummary, PdfError>(std::move(syntax)); }, false);
    return inspect_prepared(preparation, bytes, limits, scanned, embedded);
}

Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::shared_ptr<const std::string> bytes,
                                                                const SafetyLimits& limits,
                                                                const EmbeddedPdfCheck& embedded) {
    // bytes is passed as a copy of the pointer, so it still owns the input read below by the scan
    // and the inspections.
    auto preparation = prepare_for_validation(bytes, limits);
    if (!preparation) return std::move(preparation).error();
    ValidationPreparation& prepared = preparation.value();
    // On a document that no read changes any more the syntax scan runs beside the inspections.
    SyntaxScan scanned([&] { return scan_prepared_syntax(prepared, *bytes, limits); },
                       prepared.object_model.load_every_object());
    return inspect_prepared(prepared, *bytes, limits, scanned, embedded);
}

Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::string_view bytes, const SafetyLimits& limits,
                                                                const EmbeddedPdfCheck& embedded) {
    if (bytes.size() > limits.max_input_size)
        return PdfError{PdfError::InputTooLarge{bytes.size(), limits.max_input_size}};
    return from_bytes_with_inspections(std::make_shared<const std::string>(bytes), limits, embedded);
}

}  // namespace zezav_ivoridovid
