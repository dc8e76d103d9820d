#include "zezav_ivoridovid/content/content_executor.hpp"

#include <utility>

#include "zezav_ivoridovid/content/content_operators.hpp"
#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/content_support/content_balance.hpp"
#include "zezav_ivoridovid/content_support/glyph_metric_operators.hpp"
#include "zezav_ivoridovid/content_support/inline_images.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {

ContentExecutor::ContentExecutor(const pdf_reader::Document& document, const std::set<LanguageMark>& language_marks,
                                 const SafetyLimits& limits)
    : document_(document), language_marks_(language_marks), limits_(limits), decoded_(document, limits) {}

std::optional<PdfError> ContentExecutor::depth_error(std::size_t depth) const {
    if (limits_.max_reference_depth < depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::execute_page(const pdf_reader::Dictionary& page,
                                                      std::optional<PdfObjectId> page_id, std::size_t number) {
    page_number_ = number;
    page_id_ = page_id;
    owners_.clear();
    const std::string location = "page " + std::to_string(number);

    auto inherited = find_inherited(document_, page, "Resources", limits_.max_reference_depth);
    if (!inherited) return std::move(inherited).error();
    pdf_reader::Object resources;
    if (inherited.value() && inherited.value()->is_dictionary()) resources = *inherited.value();
    const ResourcesContext context{resources, resources, !page.contains("Resources"), true};

    MarkedContentStack marked;
    StreamExecution execution(marked);
    Frame page_frame{context, execution, location, std::nullopt, {}};
    if (auto error = record_group_color_space(page, page_frame, location)) return error;
    if (const pdf_reader::Object* contents = page.find("Contents")) {
        if (auto error = execute_contents(*contents, context, execution, location, 0)) return error;
    }

    auto annotations = resolve_optional(document_, page.get("Annots"), limits_.max_reference_depth);
    if (!annotations) return std::move(annotations).error();
    if (!annotations.value() || !annotations.value()->is_array()) return std::nullopt;
    const pdf_reader::Array& entries = *annotations.value()->as_array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto annotation = resolve_optional(document_, entries[i], limits_.max_reference_depth);
        if (!annotation) return std::move(annotation).error();
        if (!annotation.value() || !annotation.value()->is_dictionary()) continue;
        auto appearances =
            resolve_optional(document_, annotation.value()->as_dictionary()->get("AP"), limits_.max_reference_depth);
        if (!appearances) return std::move(appearances).error();
        if (!appearances.value() || !appearances.value()->is_dictionary()) continue;
        const pdf_reader::Dictionary& states = *appearances.value()->as_dictionary();
        for (const char* key : {"N", "R", "D"}) {
            const pdf_reader::Object* entry = states.find(key);
            if (entry == nullptr) continue;
            const std::string where = location + "/annotation " + std::to_string(i) + "/appearance /" + key;
            if (auto error = execute_appearance_entry(*entry, page_frame, where, 0)) return error;
        }
    }
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::execute_contents(const pdf_reader::Object& contents,
                                                          const ResourcesContext& resources,
                                                          StreamExecution& execution, const std::string& location,
                                                          std::size_t depth) {
    if (auto error = depth_error(depth)) return error;
    auto resolved = resolve_optional(document_, contents, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::nullopt;
    const pdf_reader::Object& object = *resolved.value();
    if (const pdf_reader::Array* array = object.as_array()) {
        for (const pdf_reader::Object& element : *array) {
            if (auto error = execute_contents(element, resources, execution, location, depth + 1)) return error;
        }
        return std::nullopt;
    }
    const pdf_reader::Stream* stream = object.as_stream();
    if (stream == nullptr) return std::nullopt;
    std::optional<PdfObjectId> id;
    if (const auto reference = contents.as_reference()) id = to_pdf_object_id(*reference);
    return execute_stream(*stream, id, resources, execution, location, depth);
}

std::optional<PdfError> ContentExecutor::execute_stream(const pdf_reader::Stream& stream, std::optional<PdfObjectId> id,
                                                        const ResourcesContext& resources, StreamExecution& execution,
                                                        const std::string& location, std::size_t depth) {
    auto decoded = decoded_.bytes(stream, id);
    if (!decoded) return std::move(decoded).error();
    const DecodedContentCache::Bytes bytes = std::move(decoded).value();
    Frame frame{resources, execution, location, id, {}};

    InlineImageTokenization images = tokenize_inline_images(*bytes);
    std::string_view text = images.rewritten ? std::string_view(*images.rewritten) : std::string_view(*bytes);
    for (const InlineImage& image : images.images) {
        const std::string where = location + "/inline image";
        if (image.colour_space) {
            auto recorded = record_color_space(pdf_reader::Object::name(*image.colour_space), where, frame);
            if (!recorded) return std::move(recorded).error();
        }
        if (image.uses_lzw && !summary_.lzw_inline_image) summary_.lzw_inline_image = where;
        if (image.non_pdfa2_filter && !summary_.non_pdfa2_inline_filter) summary_.non_pdfa2_inline_filter = where;
        if (image.interpolate && !summary_.interpolated_inline_image) summary_.interpolated_inline_image = where;
        if (image.rendering_intent && !is_standard_rendering_intent(*image.rendering_intent)) {
            insert_first_label(summary_.nonstandard_rendering_intents, decode_utf8_lossy(*image.rendering_intent),
                               where);
        }
    }
    images.images.clear();

    if (!content_syntax_is_balanced(text)) return std::nullopt;
    inspect_content_syntax_limits(text, location, id, summary_);
    const std::optional<std::string> normalized = normalize_digit_suffixed_operators(text);
    if (normalized) text = *normalized;

    ContentOperationReader reader(text);
    std::string name;
    while (reader.next(name, execution.operands, execution.operand_limits)) {
        const std::string operator_text = decode_utf8_lossy(name);
        if (!execution.operand_limits.empty()) {
            execution.operand_limits.flush(location + "/" + operator_text, id, summary_);
        }
        if (!is_defined_content_operator(name)) {
            insert_first_label(summary_.undefined_operators, operator_text, location);
        } else if (auto error = dispatch(name, frame, depth + 1)) {
            return error;
        }
        execution.operands.clear();
    }

    if (!frame.inherited_names.empty()) {
        std::string names;
        for (const std::string& inherited : frame.inherited_names) {
            if (!names.empty()) names += ", ";
            names += decode_utf8_lossy(inherited);
        }
        append_retained(summary_.inherited_resources,
                        RuleFailure{location + " refers to resources inherited from its page: " + names, id});
    }
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::dispatch(const std::string& name, Frame& frame, std::size_t depth) {
    StreamExecution& execution = frame.execution;
    GraphicsState& graphics = execution.graphics;
    const OperandBuffer& operands = execution.operands;
    const std::size_t count = operands.count();

    if (name == "q") {
        if (count == 0) return save_state(frame);
    } else if (name == "Q") {
        if (count == 0 && !execution.saved.empty()) {
            graphics = std::move(execution.saved.back());
            execution.saved.pop_back();
        }
    } else if (name == "f" || name == "F" || name == "f*") {
        if (count == 0) paint(frame, false, true);
    } else if (name == "S" || name == "s") {
        if (count == 0) paint(frame, true, false);
    } else if (name == "B" || name == "B*" || name == "b" || name == "b*") {
        if (count == 0) paint(frame, true, true);
    } else if (name == "Tj" || name == "TJ" || name == "'" || name == "\"") {
        return show_text(frame, depth);
    } else if (name == "Tf") {
        return select_font(frame);
    } else if (name == "Tr") {
        if (count == 1 && operands.first().is_integer()) graphics.render_mode = *operands.first().as_integer();
    } else if (name == "CS" || name == "cs") {
        return set_colour_space(frame, name == "CS");
    } else if (name == "G" || name == "g") {
        return set_device_colour(frame, name == "G", "DefaultGray", "DeviceGray");
    } else if (name == "RG" || name == "rg") {
        return set_device_colour(frame, name == "RG", "DefaultRGB", "DeviceRGB");
    } else if (name == "K" || name == "k") {
        return set_device_colour(frame, name == "K", "DefaultCMYK", "DeviceCMYK");
    } else if (name == "SCN" || name == "scn") {
        return set_pattern_colour(frame, name == "SCN", depth);
    } else if (name == "ri") {
        if (count == 1) {
            if (const std::string* intent = operands.first().as_name(); intent && !is_standard_rendering_intent(*intent)) {
                insert_first_label(summary_.nonstandard_rendering_intents, decode_utf8_lossy(*intent), frame.location);
            }
        }
    } else if (name == "gs") {
        return set_extgstate(frame);
    } else if (name == "sh") {
        return paint_shading(frame);
    } else if (name == "Do") {
        return draw_xobject(frame, depth);
    } else if (name == "BI") {
        if (count == 0 && frame.resources.check_tagging) record_untagged_content(frame, "inline image");
    } else if (name == "BMC") {
        return begin_marked_content(frame, false, false);
    } else if (name == "BDC") {
        return begin_marked_content(frame, true, false);
    } else if (name == "DP") {
        return begin_marked_content(frame, true, true);
    } else if (name == "EMC") {
        end_marked_content(frame);
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
