/*
 * Executes a document's content one page at a time and records what it meets in summary_.
 * execute_page finds the page's resources, runs its /Contents, then runs each annotation's N, R
 * and D appearances. execute_contents flattens arrays of streams. execute_stream decodes one
 * stream, records its inline images, scans its syntax, then reads operations and hands each to
 * dispatch, which routes them to the operator handlers. A Frame joins one stream's resources, its
 * StreamExecution and its location. execute_page sets the page number, page id, owners and run
 * history that later recording reads.
 */
#include "zezav_ivoridovid/content/content_executor.hpp"

#include <utility>

#include "zezav_ivoridovid/content/content_operators.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/content_support/content_token.hpp"
#include "zezav_ivoridovid/content_support/glyph_metric_operators.hpp"
#include "zezav_ivoridovid/content_support/inline_images.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {

ContentExecutor::ContentExecutor(const pdf_reader::Document& document, const std::set<LanguageMark>& language_marks,
                                 const SafetyLimits& limits, DecodedContentCache::SharedStreams& decoded_streams)
    : document_(document), language_marks_(language_marks), limits_(limits), decoded_(document, limits, decoded_streams) {}

// The limit itself is allowed: a depth equal to max_reference_depth passes, and one more fails.
std::optional<PdfError> ContentExecutor::depth_error(std::size_t depth) const {
    if (limits_.max_reference_depth < depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::execute_page(const pdf_reader::Dictionary& page,
                                                      std::optional<PdfObjectId> page_id, std::size_t number) {
    page_number_ = number;
    page_id_ = page_id;
    // Owners and run history belong to the previous page. Clearing them makes forms on this page
    // count and record anew.
    owners_.clear();
    executions_.clear();  // what runs on another page records its page anew
    const std::string location = "page " + std::to_string(number);

    // Resources may come from an ancestor in the page tree. A result that is not a dictionary
    // leaves resources as a null Object.
    auto inherited = find_inherited(document_, page, "Resources", limits_.max_reference_depth);
    if (!inherited) return std::move(inherited).error();
    pdf_reader::Object resources;
    if (inherited.value() && inherited.value()->is_dictionary()) resources = *inherited.value();
    // For a page, primary and fallback are the same object. record_primary is true exactly when
    // the page itself lacks /Resources, so the names it uses are reported as inherited. Tagging is
    // checked for page content.
    const ResourcesContext context{resources, resources, !page.contains("Resources"), true};

    MarkedContentStack marked;
    StreamExecution execution(marked);
    Frame page_frame{context, execution, location, std::nullopt, {}};
    if (auto error = record_group_color_space(page, page_frame, location)) return error;
    if (const pdf_reader::Object* contents = page.find("Contents")) {
        // Content starts at depth 0; each nested array level or nested execution adds one, bounded
        // by depth_error.
        if (auto error = execute_contents(*contents, context, execution, location, 0)) return error;
    }

    // Any failure to resolve /Annots, an annotation or its /AP aborts the rest of the page with
    // that error.
    auto annotations = resolve_optional(document_, page.get("Annots"), limits_.max_reference_depth);
    if (!annotations) return std::move(annotations).error();
    if (!annotations.value() || !annotations.value()->is_array()) return std::nullopt;
    const pdf_reader::Array& entries = *annotations.value()->as_array();
    // i is the position in /Annots and counts skipped entries, so labels keep the /Annots
    // numbering.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto annotation = resolve_optional(document_, entries[i], limits_.max_reference_depth);
        if (!annotation) return std::move(annotation).error();
        if (!annotation.value() || !annotation.value()->is_dictionary()) continue;
        auto appearances =
            resolve_optional(document_, annotation.value()->as_dictionary()->get("AP"), limits_.max_reference_depth);
        if (!appearances) return std::move(appearances).error();
        if (!appearances.value() || !appearances.value()->is_dictionary()) continue;
        const pdf_reader::Dictionary& states = *appearances.value()->as_dictionary();
        // Only the N, R and D entries run, in that order.
        for (const char* key : {"N", "R", "D"}) {
            const pdf_reader::Object* entry = states.find(key);
            if (entry == nullptr) continue;
            const std::string where = location + "/annotation " + std::to_string(i) + "/appearance /" + key;
            // Appearances run with page_frame, so they see the page's resources and marked-content
            // stack, starting again at depth 0.
            if (auto error = execute_appearance_entry(*entry, page_frame, where, 0)) return error;
        }
    }
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::execute_contents(const pdf_reader::Object& contents,
                                                          const ResourcesContext& resources,
                                                          StreamExecution& execution, const std::string& location,
                                                          std::size_t depth) {
    // Checked before resolving, so deeply nested arrays stop at the limit. Example: with limit 2,
    // depths 0, 1 and 2 run, and an element at depth 3 fails.
    if (auto error = depth_error(depth)) return error;
    auto resolved = resolve_optional(document_, contents, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::nullopt;
    const pdf_reader::Object& object = *resolved.value();
    // All elements share one execution, so q/Q, BT/ET, marked content and operands carry over from
    // one stream to the next.
    if (const pdf_reader::Array* array = object.as_array()) {
        for (const pdf_reader::Object& element : *array) {
            if (auto error = execute_contents(element, resources, execution, location, depth + 1)) return error;
        }
        return std::nullopt;
    }
    const pdf_reader::Stream* stream = object.as_stream();
    // An object that is neither an array nor a stream is ignored without error.
    if (stream == nullptr) return std::nullopt;
    std::optional<PdfObjectId> id;
    // Only a reference gives the stream an id. A direct stream has none, and its findings carry no
    // object id.
    if (const auto reference = contents.as_reference()) id = to_pdf_object_id(*reference);
    return execute_stream(*stream, id, resources, execution, location, depth);
}

std::optional<PdfError> ContentExecutor::execute_stream(const pdf_reader::Stream& stream, std::optional<PdfObjectId> id,
                                                        const ResourcesContext& resources, StreamExecution& execution,
                                                        const std::string& location, std::size_t depth) {
    // A decoding failure aborts this stream and everything after it on the page.
    auto decoded = decoded_.bytes(stream, id);
    if (!decoded) return std::move(decoded).error();
    const DecodedContentCache::Bytes bytes = std::move(decoded).value();
    Frame frame{resources, execution, location, id, {}};

    // The byte-level passes find nothing without the bytes they look for; most streams lack them.
    InlineImageTokenization images;
    // Inline images are tokenized only when BI may appear. When tokenizing returns rewritten text,
    // the later passes read that text instead of the raw bytes.
    if (may_contain_regular_token(*bytes, "BI")) images = tokenize_inline_images(*bytes);
    std::string_view text = images.rewritten ? std::string_view(*images.rewritten) : std::string_view(*bytes);
    for (const InlineImage& image : images.images) {
        const std::string where = location + "/inline image";
        if (image.colour_space) {
            auto recorded = record_color_space(pdf_reader::Object::name(*image.colour_space), where, frame);
            if (!recorded) return std::move(recorded).error();
        }
        // Only the first inline image with each property keeps its label.
        if (image.uses_lzw && !summary_.lzw_inline_image) summary_.lzw_inline_image = where;
        if (image.non_pdfa2_filter && !summary_.non_pdfa2_inline_filter) summary_.non_pdfa2_inline_filter = where;
        if (image.interpolate && !summary_.interpolated_inline_image) summary_.interpolated_inline_image = where;
        if (image.rendering_intent && !is_standard_rendering_intent(*image.rendering_intent)) {
            insert_first_label(summary_.nonstandard_rendering_intents, decode_utf8_lossy(*image.rendering_intent),
                               LabelOnPage{where, page_number_});
        }
    }
    images.images.clear();

    // When this scan returns false, none of the stream's operations run, yet the page goes on with
    // no error.
    if (!scan_balanced_content_syntax(text, location, id, page_number_, summary_)) return std::nullopt;
    // Digit-suffixed operators are normalized only when d0 or d1 may appear.
    const bool glyph_metrics = may_contain_regular_token(text, "d0") || may_contain_regular_token(text, "d1");
    const std::optional<std::string> normalized =
        glyph_metrics ? normalize_digit_suffixed_operators(text) : std::nullopt;
    if (normalized) text = *normalized;

    ContentOperationReader reader(text, content_names_);
    std::string name;
    // Operands accumulate until an operator ends them. Clearing them after every operator,
    // dispatched or not, stops them leaking into the next one.
    while (reader.next(name, execution.operands, execution.operand_limits)) {
        if (!execution.operand_limits.empty()) {
            // Operand-limit findings are labelled with the operator that consumed the operands.
            execution.operand_limits.flush(location + "/" + decode_utf8_lossy(name), id, page_number_, summary_);
        }
        const ContentOperator code = content_operator(name);
        if (code == ContentOperator::Undefined) {
            // Undefined operators are not dispatched. Each name is recorded with its first
            // location only.
            insert_first_label(summary_.undefined_operators, decode_utf8_lossy(name), location);
        } else if (auto error = dispatch(code, frame, depth + 1)) {
            return error;
        }
        execution.operands.clear();
    }

    // Names taken from inherited resources in this stream give one finding that lists them all, in
    // sorted set order and joined with ", ".
    if (!frame.inherited_names.empty()) {
        std::string names;
        for (const std::string& inherited : frame.inherited_names) {
            if (!names.empty()) names += ", ";
            names += decode_utf8_lossy(inherited);
        }
        // append_retained applies the summary's retention rule for finding lists.
        append_retained(summary_.inherited_resources,
                        RuleFailure{filled(content_rules::inherited_resources.message, {location, names}), id,
                                    page_number_});
    }
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::dispatch(ContentOperator code, Frame& frame, std::size_t depth) {
    StreamExecution& execution = frame.execution;
    GraphicsState& graphics = execution.graphics;
    const OperandBuffer& operands = execution.operands;
    // Most handlers need an exact operand count; with any other count the operator does nothing.
    const std::size_t count = operands.count();
    using Op = ContentOperator;
    switch (code) {
        case Op::Save:
            if (count == 0) return save_state(frame);
            break;
        case Op::Restore:
            // saved belongs to this execution only, so a Q without a matching q here is ignored
            // and cannot restore a caller's state.
            if (count == 0 && !execution.saved.empty()) {
                graphics = std::move(execution.saved.back());
                execution.saved.pop_back();
            }
            break;
        case Op::Fill:
            // paint takes (stroke, fill): Fill fills only, Stroke strokes only, and FillStroke
            // does both.
            if (count == 0) paint(frame, false, true);
            break;
        case Op::Stroke:
            if (count == 0) paint(frame, true, false);
            break;
        case Op::FillStroke:
            if (count == 0) paint(frame, true, true);
            break;
        case Op::ShowText: return show_text(frame, depth);
        case Op::SelectFont: return select_font(frame);
        case Op::RenderMode:
            // A non-integer operand leaves the previous rendering mode in place.
            if (count == 1 && operands.first().is_integer()) graphics.render_mode = *operands.first().as_integer();
            break;
        case Op::StrokeSpace: return set_colour_space(frame, true);
        case Op::FillSpace: return set_colour_space(frame, false);
        // Each device colour operator passes the Default space that may stand in for its device
        // space.
        case Op::StrokeGray: return set_device_colour(frame, true, "DefaultGray", "DeviceGray");
        case Op::FillGray: return set_device_colour(frame, false, "DefaultGray", "DeviceGray");
        case Op::StrokeRgb: return set_device_colour(frame, true, "DefaultRGB", "DeviceRGB");
        case Op::FillRgb: return set_device_colour(frame, false, "DefaultRGB", "DeviceRGB");
        case Op::StrokeCmyk: return set_device_colour(frame, true, "DefaultCMYK", "DeviceCMYK");
        case Op::FillCmyk: return set_device_colour(frame, false, "DefaultCMYK", "DeviceCMYK");
        case Op::StrokePattern: return set_pattern_colour(frame, true, depth);
        case Op::FillPattern: return set_pattern_colour(frame, false, depth);
        case Op::RenderingIntent:
            if (count == 1) {
                const std::string* intent = operands.first().as_name();
                if (intent && !is_standard_rendering_intent(*intent)) {
                    insert_first_label(summary_.nonstandard_rendering_intents, decode_utf8_lossy(*intent),
                                       LabelOnPage{frame.location, page_number_});
                }
            }
            break;
        case Op::ExtGState: return set_extgstate(frame);
        case Op::Shading: return paint_shading(frame);
        case Op::DrawXObject: return draw_xobject(frame, depth);
        case Op::InlineImage:
            // An inline image is checked as untagged content only where tagging is checked, which
            // is not inside annotation appearances.
            if (count == 0 && frame.resources.check_tagging) record_untagged_content(frame, "inline image");
            break;
        case Op::BeginMarked: return begin_marked_content(frame, false, false);
        case Op::BeginMarkedProperties: return begin_marked_content(frame, true, false);
        // Marked points share the begin handler, with point set to true.
        case Op::MarkedPoint: return begin_marked_content(frame, true, true);
        case Op::EndMarked: end_marked_content(frame); break;
        case Op::Undefined:
        // Undefined operators were already recorded by execute_stream, and Other operators change
        // nothing here.
        case Op::Other: break;
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
