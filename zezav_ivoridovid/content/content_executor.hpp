#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/content/content_operators.hpp"
#include "zezav_ivoridovid/content/content_operation_reader.hpp"
#include "zezav_ivoridovid/content/decoded_content_cache.hpp"
#include "zezav_ivoridovid/content/marked_content_stack.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/font_encodings/simple_font_encoding.hpp"
#include "zezav_ivoridovid/object_limits/content_value_findings.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// The simplified graphics state: what the recorders need, copied on q and restored on Q.
struct GraphicsState {
    // Shared: q copies the state, and text showing keeps the font while glyph procedures run.
    std::shared_ptr<const content_support::SelectedFont> font;
    std::int64_t render_mode = 0;
    std::int64_t overprint_mode = 0;  // the last /OPM set through gs
    bool stroke_is_pattern = false;
    bool fill_is_pattern = false;
    bool stroke_overprint = false;  // the last /OP set through gs
    bool fill_overprint = false;    // the last /op set through gs
    bool stroke_is_icc_cmyk = false;
    bool fill_is_icc_cmyk = false;
    bool stroke_colour_set = false;
    bool fill_colour_set = false;
};

// Where the resources of the executing stream come from.
struct ResourcesContext {
    pdf_reader::Object primary;   // the stream's own resource dictionary (null when absent)
    pdf_reader::Object fallback;  // the enclosing context's (for a page: the same as primary)
    bool record_primary = false;  // names found in primary count as inherited (a page without /Resources)
    bool check_tagging = true;    // false for annotation appearances and what they draw

    // What the stream paints with: its own resources, or without them its caller's (which, for a
    // caller without resources of its own, are what that caller paints with).
    const pdf_reader::Object& effective() const { return primary.is_dictionary() ? primary : fallback; }
};

// The state one content stream execution runs with. The streams of a /Contents array share one,
// so that q and Q, BT and ET, BDC and EMC, and operands may be split across them, as a reader
// of the page sees them as one stream. Forms, patterns and glyph procedures get their own, with
// a copy of the caller's graphics state and the caller's marked-content stack: what they paint
// inside tagged or artifact content belongs to it. They cannot close the caller's sequences
// (`marked_floor`), and sequences they leave open are closed when they end.
struct StreamExecution {
    explicit StreamExecution(MarkedContentStack& marked_content, GraphicsState initial = {})
        : graphics(std::move(initial)), marked(marked_content), marked_floor(marked_content.size()) {}

    GraphicsState graphics;
    std::vector<GraphicsState> saved;
    MarkedContentStack& marked;
    std::size_t marked_floor;
    OperandBuffer operands;
    ContentOperandLimits operand_limits;
};

enum class XObjectUseKind : std::uint8_t { Content, Alternate, Mask, SoftMask, Appearance };

// Executes the content of one document and records what it meets in a ContentExecutionSummary.
// Nesting (arrays of streams, operations, forms, patterns, glyphs, appearances) is bounded by
// max_reference_depth; an object already being executed is skipped, which stops cycles.
class ContentExecutor {
public:
    ContentExecutor(const pdf_reader::Document& document, const std::set<LanguageMark>& language_marks,
                    const SafetyLimits& limits, DecodedContentCache::SharedStreams& decoded_streams);

    // Page n (from 1): its content, then its annotation appearances.
    std::optional<PdfError> execute_page(const pdf_reader::Dictionary& page, std::optional<PdfObjectId> page_id,
                                         std::size_t number);

    // Executes a page's /Contents (a stream, an array of streams or a reference) or any content
    // stream at `location`.
    std::optional<PdfError> execute_contents(const pdf_reader::Object& contents, const ResourcesContext& resources,
                                             StreamExecution& execution, const std::string& location,
                                             std::size_t depth);

    DecodedContentCache& decoded_content() { return decoded_; }
    ContentExecutionSummary take() && { return std::move(summary_); }

private:
    // What gs with one ExtGState does to the graphics state.
    struct ExtGStateEffect {
        std::optional<bool> stroke_overprint;
        std::optional<bool> fill_overprint;
        std::optional<std::int64_t> overprint_mode;
    };

    // The stream being executed.
    struct Frame {
        const ResourcesContext& resources;
        StreamExecution& execution;
        const std::string& location;
        std::optional<PdfObjectId> stream_id;
        std::set<std::string> inherited_names;
        // Device colour operators already recorded here: another one would record the same again.
        std::set<std::string_view> device_spaces = {};
        // The same cs, CS (stroke, name) or gs (name) again in one stream records nothing new:
        // only its effect on the state is repeated.
        std::map<std::pair<bool, std::string>, std::pair<bool, bool>> colour_spaces = {};
        std::map<std::string, ExtGStateEffect> extgstates = {};
    };

    // What a nested execution depends on besides its location and page: two executions of one
    // object with equal contexts record the same things, apart from the location texts.
    struct ExecutionContext {
        ResourceKey object;
        std::vector<PdfObjectId> owners;
        const void* primary = nullptr;
        const void* fallback = nullptr;
        bool check_tagging = false;
        std::optional<ResourceKey> font;
        std::int64_t render_mode = 0;
        std::int64_t overprint_mode = 0;
        std::uint16_t graphics_flags = 0;
        std::uint8_t marked_flags = 0;
        std::optional<std::int64_t> innermost_mcid;
        friend auto operator<=>(const ExecutionContext&, const ExecutionContext&) = default;
    };

    // What a run adds that a repeat of it must add again: the uses of the forms it draws, nested
    // ones included. Everything else a repeat records, the first run has recorded already (or
    // the same under another location text, of which the rules read the first).
    struct RunEffects {
        std::map<PdfObjectId, std::uint64_t> form_uses;
    };

    // The runs of one object in one context on the current page.
    struct ContextRuns {
        std::set<std::string> locations;
        std::optional<RunEffects> effects;  // of the first run, once it has ended
    };

    struct Type3Font {
        SimpleFontEncoding encoding;
        pdf_reader::Object char_procs;  // resolved dictionary, or null
        pdf_reader::Object resources;   // resolved dictionary, or null
    };

    std::optional<PdfError> depth_error(std::size_t depth) const;
    std::optional<PdfError> execute_stream(const pdf_reader::Stream& stream, std::optional<PdfObjectId> id,
                                           const ResourcesContext& resources, StreamExecution& execution,
                                           const std::string& location, std::size_t depth);
    void record_inline_images(std::string_view bytes, Frame& frame);
    std::optional<PdfError> dispatch(ContentOperator code, Frame& frame, std::size_t depth);

    // Operators (content_operators_*.cpp).
    std::optional<PdfError> save_state(Frame& frame);
    void paint(Frame& frame, bool stroke, bool fill);
    std::optional<PdfError> show_text(Frame& frame, std::size_t depth);
    std::optional<PdfError> select_font(Frame& frame);
    std::optional<PdfError> set_colour_space(Frame& frame, bool stroke);
    std::optional<PdfError> set_device_colour(Frame& frame, bool stroke, std::string_view default_name,
                                              std::string_view device_name);
    std::optional<PdfError> set_pattern_colour(Frame& frame, bool stroke, std::size_t depth);
    std::optional<PdfError> set_extgstate(Frame& frame);
    // Records the ExtGState named in the resources; what it sets, for set_extgstate to apply.
    Result<ExtGStateEffect, PdfError> extgstate_effect(Frame& frame, const std::string& name);
    std::optional<PdfError> paint_shading(Frame& frame);
    std::optional<PdfError> draw_xobject(Frame& frame, std::size_t depth);
    std::optional<PdfError> begin_marked_content(Frame& frame, bool with_properties, bool point);
    void end_marked_content(Frame& frame);

    // Nested executions (nested_executions.cpp).
    std::optional<PdfError> execute_xobject(const pdf_reader::Object& entry, XObjectUseKind kind, Frame& caller,
                                            const std::string& location, std::size_t depth);
    std::optional<PdfError> execute_form(const pdf_reader::Object& form, std::optional<PdfObjectId> id,
                                         Frame& caller, const std::string& location, std::size_t depth);
    // A soft mask paints nothing: its colour space is not recorded.
    std::optional<PdfError> execute_image(const pdf_reader::Object& image, std::optional<PdfObjectId> id,
                                          Frame& caller, const std::string& location, std::size_t depth,
                                          bool paints);
    std::optional<PdfError> execute_pattern(const pdf_reader::Object& entry, Frame& caller,
                                            const std::string& location, std::size_t depth);
    std::optional<PdfError> execute_shading_pattern(const pdf_reader::Dictionary& pattern, Frame& caller,
                                                    const std::string& location);
    std::optional<PdfError> execute_type3_glyphs(const content_support::SelectedFont& font, std::string_view shown,
                                                 Frame& caller, std::size_t depth);
    std::optional<PdfError> execute_appearance_entry(const pdf_reader::Object& entry, Frame& page_frame,
                                                     const std::string& location, std::size_t depth);
    // Runs a form, pattern or glyph stream with its own resources and a copy of the caller's state.
    std::optional<PdfError> execute_standalone_stream(const pdf_reader::Stream& stream, std::optional<PdfObjectId> id,
                                                      const pdf_reader::Object& own_resources, Frame& caller,
                                                      const std::string& location, std::size_t depth,
                                                      bool record_group = false);
    Result<pdf_reader::Object, PdfError> own_resources(const pdf_reader::Dictionary& dictionary);
    // The runs of `id` in the caller's present context.
    ContextRuns& context_runs(PdfObjectId id, const pdf_reader::Object& own_resources, const Frame& caller);
    // Counts `uses` of the form `id`, in the summary and in the run being recorded.
    void count_form_uses(PdfObjectId id, std::uint64_t uses);
    Result<std::optional<Type3Font>, PdfError> type3_font(const content_support::SelectedFont& font);

    // Recorders (content_recorders.cpp).
    Result<std::optional<pdf_reader::Object>, PdfError> resource(Frame& frame, std::string_view category,
                                                                 const std::string& name);
    // The Default colour space `name` (DefaultGray, DefaultRGB, DefaultCMYK) that stands in for a
    // device space selected in the frame. Content names no such resource: it is never inherited.
    Result<std::optional<pdf_reader::Object>, PdfError> default_space(const Frame& frame, const std::string& name);
    // A device space is recorded as the Default space the resources define for it, unless
    // `remap_device` is false.
    Result<std::pair<bool, bool>, PdfError> record_color_space(const pdf_reader::Object& space, std::string label,
                                                                Frame& frame, bool remap_device = true);
    std::optional<PdfError> record_group_color_space(const pdf_reader::Dictionary& owner, Frame& frame,
                                                     const std::string& location);
    void record_font_use(const content_support::SelectedFont& font, std::int64_t render_mode, std::string bytes,
                         const MarkedContentStack& marked);
    void record_untagged_content(Frame& frame, std::string_view kind);
    void record_artifact_if_nested(Frame& frame);
    void record_tagged_content_if_nested_in_artifact(Frame& frame);
    void record_form_mcid();
    void record_finding(std::vector<RuleFailure>& list, Frame& frame, std::string message);
    std::optional<PdfObjectId> owner() const;
    bool language_from_structure(std::optional<std::int64_t> mcid) const;

    const pdf_reader::Document& document_;
    const std::set<LanguageMark>& language_marks_;
    const SafetyLimits& limits_;
    ContentExecutionSummary summary_;
    DecodedContentCache decoded_;
    pdf_reader::NameTable content_names_;
    std::map<ResourceKey, std::size_t> font_index_;  // position in summary_.fonts
    std::set<ResourceKey> extgstate_keys_;
    std::set<std::pair<std::string, std::string>> color_space_labels_;  // identity and label
    std::map<ResourceKey, std::optional<Type3Font>> type3_fonts_;
    std::map<ExecutionContext, ContextRuns> executions_;  // of the current page
    std::vector<RunEffects*> recording_;                  // of the runs being executed, innermost last
    std::set<PdfObjectId> active_;
    std::vector<PdfObjectId> owners_;  // forms being executed, innermost last
    std::size_t page_number_ = 0;
    std::optional<PdfObjectId> page_id_;
};

}  // namespace zezav_ivoridovid
