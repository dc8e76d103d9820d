/*
 * Runs the area inspections over a prepared document in a fixed order and stops at the first
 * error. Content execution depends on the document features found before it, and most later
 * inspections read its summary. The font embedding inspection is started as a side task and its
 * result is taken last. The syntax scan is taken once, just before the stream safety inspection
 * that needs it. Until that point, a failed scan replaces any inspection error.
 */
#include "zezav_ivoridovid/model/inspect_prepared.hpp"

#include <utility>
#include <vector>

#include "zezav_ivoridovid/actions/action_inspection.hpp"
#include "zezav_ivoridovid/annotations/annotation_inspection.hpp"
#include "zezav_ivoridovid/content/execute_content.hpp"
#include "zezav_ivoridovid/document_features/document_features_inspection.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_inspection.hpp"
#include "zezav_ivoridovid/forms/form_inspection.hpp"
#include "zezav_ivoridovid/graphics/graphics_inspection.hpp"
#include "zezav_ivoridovid/icc_based/icc_based_inspection.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_inspection.hpp"
#include "zezav_ivoridovid/unicode_names/resource_name_inspection.hpp"
#include "zezav_ivoridovid/xobject/xobject_inspection.hpp"

namespace zezav_ivoridovid {

Result<InspectedDocument, PdfError> inspect_prepared(ValidationPreparation& preparation, std::string_view bytes,
                                                     const SafetyLimits& limits, SyntaxScan& syntax,
                                                     const EmbeddedPdfCheck& embedded) {
    // Until the syntax summary is taken, an inspection's error gives way to the scan's own.
    const auto failure = [&syntax](PdfError error) -> PdfError {
        // When the scan succeeded, its summary is dropped and the inspection's error is returned,
        // because the run ends here either way.
        auto scanned = syntax.take();
        return scanned ? std::move(error) : std::move(scanned).error();
    };
    const pdf_reader::Document& model = preparation.object_model;
    // The area inspections run here, in the order of InspectionSummary's fields.
    InspectedDocument inspected{std::move(preparation.document), {}};
    InspectionSummary& summary = inspected.inspections;
    // A preparation without a page list gives every inspection an empty list instead.
    const std::vector<PageEntry> no_pages;
    const std::vector<PageEntry>& pages = preparation.pages ? *preparation.pages : no_pages;
    // Document features run first: their structure tree supplies the language marks for content
    // execution and the catalog /Lang flag for the annotation inspection.
    auto document_features = document_features::inspect(model, pages, limits, embedded);
    if (!document_features) return failure(std::move(document_features).error());
    summary.document_features = std::move(document_features).value();
    auto executed = execute_content(model, pages, summary.document_features.structure_tree.language_marks, limits);
    if (!executed) return failure(std::move(executed).error());
    summary.content_execution = std::move(executed).value();
    // The font side task captures this reference, so summary.content_execution must not be
    // replaced or moved while that task can still be running.
    const ContentExecutionSummary& content = summary.content_execution;
    // The font inspection takes longest of those left; on a document that no read changes any
    // more it runs beside the others. Errors are taken in the order of the fields all the same.
    SideTask<Result<FontEmbeddingSummary, PdfError>> fonts(
        [&] { return font_embedding::inspect(model, content, limits); }, model.load_every_object());

    auto colour = icc_based::inspect(model, content, limits);
    if (!colour) return failure(std::move(colour).error());
    summary.icc_based = std::move(colour).value();
    auto xobjects = xobject::inspect(model, content, limits);
    if (!xobjects) return failure(std::move(xobjects).error());
    summary.xobjects = std::move(xobjects).value();
    auto graphics = graphics::inspect(model, pages, content, limits);
    if (!graphics) return failure(std::move(graphics).error());
    summary.graphics = std::move(graphics).value();
    auto actions = actions::inspect(model, pages, limits);
    if (!actions) return failure(std::move(actions).error());
    summary.actions = std::move(actions).value();
    auto forms = forms::inspect(model, pages, limits);
    if (!forms) return failure(std::move(forms).error());
    summary.forms = std::move(forms).value();
    auto annotations =
        annotations::inspect(model, pages, summary.document_features.structure_tree.catalog_has_lang, limits);
    if (!annotations) return failure(std::move(annotations).error());
    summary.annotations = std::move(annotations).value();
    // The scan is taken here once. Errors after this point are returned as they are, without the
    // failure wrapper.
    auto scanned = syntax.take();
    if (!scanned) return std::move(scanned).error();
    // Stream safety reads both the raw input bytes and the scan's summary.
    auto streams = stream_safety::inspect(model, limits, bytes, scanned.value());
    if (!streams) return std::move(streams).error();
    summary.stream_safety = std::move(streams).value();
    auto names = unicode_names::inspect(model, pages, limits);
    if (!names) return std::move(names).error();
    summary.unicode_name_findings = std::move(names).value();
    // The font result is taken only after every other inspection has succeeded, so its error ranks
    // after theirs, matching the order of the summary's fields.
    auto font_summary = fonts.take();
    if (!font_summary) return std::move(font_summary).error();
    summary.font_embedding = std::move(font_summary).value();
    // The syntax summary is moved in last, after stream safety has finished reading it through
    // scanned.value().
    summary.syntax = std::move(scanned).value();
    return inspected;
}

}  // namespace zezav_ivoridovid
