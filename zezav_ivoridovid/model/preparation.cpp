#include "zezav_ivoridovid/model/preparation.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "zezav_ivoridovid/actions/action_inspection.hpp"
#include "zezav_ivoridovid/annotations/annotation_inspection.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/content/execute_content.hpp"
#include "zezav_ivoridovid/document_features/document_features_inspection.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_inspection.hpp"
#include "zezav_ivoridovid/forms/form_inspection.hpp"
#include "zezav_ivoridovid/graphics/graphics_inspection.hpp"
#include "zezav_ivoridovid/icc_based/icc_based_inspection.hpp"
#include "zezav_ivoridovid/model/document_loading.hpp"
#include "zezav_ivoridovid/model/fonts_summary.hpp"
#include "zezav_ivoridovid/model/metadata_facts.hpp"
#include "zezav_ivoridovid/model/output_intents.hpp"
#include "zezav_ivoridovid/model/side_task.hpp"
#include "zezav_ivoridovid/model/trailer_facts.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_inspection.hpp"
#include "zezav_ivoridovid/syntax/syntax_inspection.hpp"
#include "zezav_ivoridovid/xobject/xobject_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

// The PDF/A-1 implementation limit on indirect objects; it applies whatever the profile.
constexpr std::size_t indirect_object_limit = 8'388'607;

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
    if (auto error = read_info(document, limits, facts)) return error;
    if (const pdf_reader::Dictionary* dictionary = catalog.dictionary()) {
        if (auto error = read_metadata(document, *dictionary, limits, facts)) return error;
        auto intents = gather_output_intents(document, *dictionary, limits);
        if (!intents) return std::move(intents).error();
        facts.output_intents = std::move(intents).value();
    }
    const auto fonts = summarize_fonts(document, limits);
    if (!fonts) return fonts.error();
    facts.font_count = fonts.value().fonts;
    facts.embedded_font_count = fonts.value().embedded;
    return std::nullopt;
}

}  // namespace

Result<ValidationPreparation, PdfError> prepare_for_validation(std::shared_ptr<const std::string> bytes,
                                                               const SafetyLimits& limits) {
    if (bytes->size() > limits.max_input_size)
        return PdfError{PdfError::InputTooLarge{bytes->size(), limits.max_input_size}};
    auto loaded = load_document(std::move(bytes), limits);
    if (!loaded) return std::move(loaded).error();
    pdf_reader::Document document = std::move(loaded).value();
    if (auto error = object_count_error(document, limits)) return std::move(*error);

    auto catalog = resolve_catalog(document, limits);
    if (!catalog) return std::move(catalog).error();
    std::optional<std::vector<PageEntry>> pages;
    if (const pdf_reader::Dictionary* dictionary = catalog.value().dictionary()) {
        auto collected = collect_pages(document, *dictionary, limits);
        if (!collected) return std::move(collected).error();
        pages = std::move(collected).value();
    }

    DocumentFacts facts;
    facts.version = document.version();
    facts.object_count = document.size();
    facts.catalog_id = catalog.value().root_id;
    if (auto error = read_trailer_facts(document, limits, facts)) return std::move(*error);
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
    // The area inspections run here, in the order of InspectionSummary's fields, as each area
    // provides one; until then its summary stays empty.
    InspectedDocument inspected{std::move(preparation.document), {}};
    const std::vector<PageEntry> no_pages;
    const std::vector<PageEntry>& pages = preparation.pages ? *preparation.pages : no_pages;
    auto document_features = document_features::inspect(preparation.object_model, pages, limits, embedded);
    if (!document_features) return std::move(document_features).error();
    inspected.inspections.document_features = std::move(document_features).value();
    auto executed = execute_content(preparation.object_model, pages,
                                    inspected.inspections.document_features.structure_tree.language_marks, limits);
    if (!executed) return std::move(executed).error();
    inspected.inspections.content_execution = std::move(executed).value();
    const ContentExecutionSummary& content = inspected.inspections.content_execution;
    // The font inspection takes longest of those left; on a document that no read changes any
    // more it runs beside the others. Errors are taken in the order of the fields all the same.
    SideTask<Result<FontEmbeddingSummary, PdfError>> fonts(
        [&] { return font_embedding::inspect(preparation.object_model, content, limits); },
        preparation.object_model.load_every_object());

    auto colour = icc_based::inspect(preparation.object_model, content, limits);
    if (!colour) return std::move(colour).error();
    inspected.inspections.icc_based = std::move(colour).value();
    auto xobjects = xobject::inspect(preparation.object_model, content, limits);
    if (!xobjects) return std::move(xobjects).error();
    inspected.inspections.xobjects = std::move(xobjects).value();
    auto graphics = graphics::inspect(preparation.object_model, pages, content, limits);
    if (!graphics) return std::move(graphics).error();
    inspected.inspections.graphics = std::move(graphics).value();
    auto actions = actions::inspect(preparation.object_model, pages, limits);
    if (!actions) return std::move(actions).error();
    inspected.inspections.actions = std::move(actions).value();
    auto forms = forms::inspect(preparation.object_model, pages, limits);
    if (!forms) return std::move(forms).error();
    inspected.inspections.forms = std::move(forms).value();
    auto annotations = annotations::inspect(
        preparation.object_model, pages, inspected.inspections.document_features.structure_tree.catalog_has_lang,
        limits);
    if (!annotations) return std::move(annotations).error();
    inspected.inspections.annotations = std::move(annotations).value();
    auto streams = stream_safety::inspect(preparation.object_model, limits, bytes, syntax);
    if (!streams) return std::move(streams).error();
    inspected.inspections.stream_safety = std::move(streams).value();
    auto font_summary = fonts.take();
    if (!font_summary) return std::move(font_summary).error();
    inspected.inspections.font_embedding = std::move(font_summary).value();
    inspected.inspections.syntax = std::move(syntax);
    return inspected;
}

Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::shared_ptr<const std::string> bytes,
                                                                const SafetyLimits& limits,
                                                                const EmbeddedPdfCheck& embedded) {
    auto preparation = prepare_for_validation(bytes, limits);
    if (!preparation) return std::move(preparation).error();
    auto syntax = scan_prepared_syntax(preparation.value(), *bytes, limits);
    if (!syntax) return std::move(syntax).error();
    return into_inspections_with_syntax(std::move(preparation).value(), *bytes, limits, std::move(syntax).value(),
                                        embedded);
}

Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::string_view bytes, const SafetyLimits& limits,
                                                                const EmbeddedPdfCheck& embedded) {
    if (bytes.size() > limits.max_input_size)
        return PdfError{PdfError::InputTooLarge{bytes.size(), limits.max_input_size}};
    return from_bytes_with_inspections(std::make_shared<const std::string>(bytes), limits, embedded);
}

}  // namespace zezav_ivoridovid
