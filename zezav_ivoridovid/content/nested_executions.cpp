/*
 * Runs content nested inside a page: form and image XObjects, tiling and shading patterns, Type 3
 * glyph procedures and annotation appearances. Each path resolves its entry and records the use in
 * `summary_`. Stream content reaches `execute_standalone_stream`, which checks depth, skips ids
 * already in `active_`, limits runs per execution context, and executes with the caller's
 * marked-content stack. `owners_` holds the chain of forms being executed and is part of the
 * context key. `recording_` is a stack of `RunEffects` collecting form use counts, so a skipped
 * repeat still adds them. `type3_fonts_` caches Type 3 font lookups by font key.
 */
#include <cstddef>
#include <cstdint>
#include <utility>

#include "zezav_ivoridovid/content/content_executor.hpp"
#include "zezav_ivoridovid/font_encodings/read_simple_font_encoding.hpp"
#include "zezav_ivoridovid/font_encodings/type3_glyph_names.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

// How many locations of one page may execute one object in one and the same context. Beyond
// them an execution would only repeat what the earlier ones recorded under another location
// text, and a chain of forms each drawing the next one twice would take exponential time.
constexpr std::size_t executions_per_context = 64;

// Only indirect entries have an id; direct objects are never deduplicated, guarded against cycles
// or limited per context.
std::optional<PdfObjectId> reference_id(const pdf_reader::Object& entry) {
    if (const auto reference = entry.as_reference()) return to_pdf_object_id(*reference);
    return std::nullopt;
}

}  // namespace

// An absent or non-dictionary /Resources gives a null Object; only a resolution error is returned.
Result<pdf_reader::Object, PdfError> ContentExecutor::own_resources(const pdf_reader::Dictionary& dictionary) {
    auto resources = resolve_optional(document_, dictionary.get("Resources"), limits_.max_reference_depth);
    if (!resources) return std::move(resources).error();
    if (resources.value() && resources.value()->is_dictionary()) return std::move(*resources.value());
    return pdf_reader::Object();
}

// Two draws of one object share a `ContextRuns` only when every field here matches. Graphics flags
// pack one bit each: a pattern stroke with fill overprint gives 1 | 1<<3 = 9.
ContentExecutor::ContextRuns& ContentExecutor::context_runs(PdfObjectId id, const pdf_reader::Object& own_resources,
                                                             const Frame& caller) {
    const GraphicsState& graphics = caller.execution.graphics;
    const MarkedContentStack& marked = caller.execution.marked;
    ExecutionContext context{
        .object = ResourceKey::indirect(id),
        .owners = owners_,
        .primary = own_resources.as_dictionary(),
        .fallback = caller.resources.effective().as_dictionary(),
        .check_tagging = caller.resources.check_tagging,
        .font = graphics.font ? std::optional<ResourceKey>(graphics.font->key) : std::nullopt,
        .render_mode = graphics.render_mode,
        .overprint_mode = graphics.overprint_mode,
        .graphics_flags = static_cast<std::uint16_t>(
            graphics.stroke_is_pattern | graphics.fill_is_pattern << 1 | graphics.stroke_overprint << 2 |
            graphics.fill_overprint << 3 | graphics.stroke_is_icc_cmyk << 4 | graphics.fill_is_icc_cmyk << 5 |
            graphics.stroke_colour_set << 6 | graphics.fill_colour_set << 7),
        .marked_flags = static_cast<std::uint8_t>(marked.any_artifact() | marked.any_mcid() << 1 |
                                                  marked.any_lang() << 2 | marked.any_actual_text() << 3 |
                                                  marked.any_structure_language() << 4),
        .innermost_mcid = marked.innermost_mcid(),
    };
    // `operator[]` creates an empty entry for a context seen for the first time.
    return executions_[std::move(context)];
}

// Adds to the page summary and also to the innermost run being recorded, so a later skipped repeat
// of that run can replay the uses.
void ContentExecutor::count_form_uses(PdfObjectId id, std::uint64_t uses) {
    add_uses(summary_.form_xobjects[id].use_count, uses);
    if (!recording_.empty()) add_uses(recording_.back()->form_uses[id], uses);
}

std::optional<PdfError> ContentExecutor::execute_standalone_stream(const pdf_reader::Stream& stream,
                                                                   std::optional<PdfObjectId> id,
                                                                   const pdf_reader::Object& own_resources,
                                                                   Frame& caller, const std::string& location,
                                                                   std::size_t depth, bool record_group) {
    if (auto error = depth_error(depth)) return error;
    // A cycle, such as a form that draws itself, is cut off without an error.
    if (id && active_.contains(*id)) return std::nullopt;
    ContextRuns* runs = id ? &context_runs(*id, own_resources, caller) : nullptr;
    // The run is skipped once 64 locations have used this context, or when this location already
    // did. Only the first run's form uses are replayed, so use counts match what executing again
    // would add.
    if (runs && (runs->locations.size() >= executions_per_context || runs->locations.contains(location))) {
        // A repeat is not run again; it adds what a run adds anew.
        if (runs->effects) {
            for (const auto& [form, uses] : runs->effects->form_uses) count_form_uses(form, uses);
        }
        return std::nullopt;
    }
    if (runs) runs->locations.insert(location);

    // The object's own resources come first, with the caller's effective resources as fallback;
    // tagging checks carry over from the caller.
    const ResourcesContext context{own_resources, caller.resources.effective(), false, caller.resources.check_tagging};
    MarkedContentStack& marked = caller.execution.marked;
    // The nested execution works on the caller's marked-content stack and graphics state, so
    // enclosing sequences and state apply inside it.
    StreamExecution execution(marked, caller.execution.graphics);
    // Only forms ask for this, and it runs before the id is marked active, so an error here leaves
    // `active_` untouched.
    if (record_group) {
        Frame group_frame{context, execution, location, id, {}};
        if (auto error = record_group_color_space(stream.dictionary(), group_frame, location)) return error;
    }
    if (id) active_.insert(*id);
    RunEffects effects;
    // No early return lies between this push and the pops below, so an execution error still
    // leaves `recording_`, the marked stack and `active_` as they were.
    recording_.push_back(&effects);
    auto error = execute_stream(stream, id, context, execution, location, depth);
    recording_.pop_back();
    // Sequences the nested stream left open are closed here, so they do not enclose the caller's
    // later content.
    marked.truncate(execution.marked_floor);
    if (id) active_.erase(*id);
    // The run's form uses are folded into the enclosing run, so replaying the outer run also
    // replays the nested ones.
    if (!recording_.empty()) {
        for (const auto& [form, uses] : effects.form_uses) add_uses(recording_.back()->form_uses[form], uses);
    }
    // The first run's effects are the ones kept for replay.
    if (runs && !runs->effects) runs->effects = std::move(effects);
    return error;
}

std::optional<PdfError> ContentExecutor::execute_xobject(const pdf_reader::Object& entry, XObjectUseKind kind,
                                                         Frame& caller, const std::string& location,
                                                         std::size_t depth) {
    if (auto error = depth_error(depth)) return error;
    auto resolved = resolve_optional(document_, entry, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::nullopt;
    const pdf_reader::Object& object = *resolved.value();
    const std::optional<PdfObjectId> id = reference_id(entry);

    const ResourceKey key = id ? ResourceKey::indirect(*id) : ResourceKey::direct(location);
    // Keyed by reference id, or by location for a direct object. `try_emplace` keeps the first
    // record, while the use flags below accumulate over every use.
    XObjectUse& use = summary_.xobjects.try_emplace(key, XObjectUse{object, key, page_number_}).first->second;
    switch (kind) {
        case XObjectUseKind::Content: use.used_from_content = true; break;
        case XObjectUseKind::Alternate: use.used_as_alternate = true; break;
        case XObjectUseKind::Mask: use.used_as_mask = true; break;
        case XObjectUseKind::SoftMask: use.used_as_soft_mask = true; break;
        case XObjectUseKind::Appearance: use.used_as_appearance = true; break;
    }

    const pdf_reader::Dictionary* dictionary = object.dictionary_or_stream_dictionary();
    // An XObject without a dictionary is recorded as used but nothing is executed.
    if (dictionary == nullptr) return std::nullopt;
    auto subtype = resolved_name(document_, *dictionary, "Subtype", limits_.max_reference_depth);
    if (!subtype) return std::move(subtype).error();
    // Appearance streams are forms whether or not they say so.
    if (kind == XObjectUseKind::Appearance || subtype.value() == "Form") {
        return execute_form(object, id, caller, location, depth);
    }
    if (subtype.value() == "Image") {
        // Soft masks pass `paints` as false, so their /ColorSpace is not recorded.
        return execute_image(object, id, caller, location, depth, kind != XObjectUseKind::SoftMask);
    }
    // Other subtypes are only recorded.
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::execute_form(const pdf_reader::Object& form, std::optional<PdfObjectId> id,
                                                      Frame& caller, const std::string& location, std::size_t depth) {
    // Counted before the stream and cycle checks, so a form reached again through a cycle, or one
    // that is not a stream, still counts as used.
    if (id) count_form_uses(*id, 1);
    const pdf_reader::Stream* stream = form.as_stream();
    if (stream == nullptr || (id && active_.contains(*id))) return std::nullopt;
    const pdf_reader::Dictionary& dictionary = stream->dictionary();

    auto group = resolve_optional(document_, dictionary.get("Group"), limits_.max_reference_depth);
    if (!group) return std::move(group).error();
    if (group.value() && group.value()->is_dictionary()) {
        auto type = resolved_name(document_, *group.value()->as_dictionary(), "S", limits_.max_reference_depth);
        if (!type) return std::move(type).error();
        if (type.value() == "Transparency") summary_.pages_using_transparency.insert(page_number_);
    }
    auto resources = own_resources(dictionary);
    if (!resources) return std::move(resources).error();
    // The form stays on `owners_` for its own execution only, and is popped whether or not an
    // error is returned.
    if (id) owners_.push_back(*id);
    auto error = execute_standalone_stream(*stream, id, resources.value(), caller, location, depth + 1, true);
    if (id) owners_.pop_back();
    return error;
}

std::optional<PdfError> ContentExecutor::execute_image(const pdf_reader::Object& image, std::optional<PdfObjectId> id,
                                                       Frame& caller, const std::string& location, std::size_t depth,
                                                       bool paints) {
    // Callers reach this only after `execute_xobject` found a dictionary, so it is not null.
    const pdf_reader::Dictionary& dictionary = *image.dictionary_or_stream_dictionary();
    Frame image_frame{caller.resources, caller.execution, location, caller.stream_id, {}};
    // Recorded before the cycle check, so a repeated image is still reported as untagged.
    if (caller.resources.check_tagging) record_untagged_content(image_frame, "image XObject");
    // `insert` returns false when the image is already being executed, which cuts off a mask or
    // alternate that leads back to it.
    if (id && !active_.insert(*id).second) return std::nullopt;
    // Every return after the id is inserted goes through here, so it is erased again and the names
    // gathered by `image_frame` reach the caller.
    const auto finish = [&](std::optional<PdfError> error) {
        if (id) active_.erase(*id);
        caller.inherited_names.merge(image_frame.inherited_names);
        return error;
    };

    // A present /SMask key marks the page whatever its value.
    if (contains_key(dictionary, "SMask")) summary_.pages_using_transparency.insert(page_number_);
    if (const pdf_reader::Object* space = dictionary.find("ColorSpace"); paints && space && !space->is_null()) {
        auto recorded = record_color_space(*space, location, image_frame);
        if (!recorded) return finish(std::move(recorded).error());
    }
    const std::size_t reference_depth = limits_.max_reference_depth;
    auto mask = resolve_optional(document_, dictionary.get("Mask"), reference_depth);
    if (!mask) return finish(std::move(mask).error());
    // Other /Mask values, such as arrays, are not executed.
    if (mask.value() && mask.value()->is_stream()) {
        // The unresolved entry is passed so its reference id keys the use.
        if (auto error = execute_xobject(dictionary.get("Mask"), XObjectUseKind::Mask, caller, location + "/Mask",
                                         depth + 1)) {
            return finish(error);
        }
    }
    // Executed whatever /SMask holds; an entry that resolves to nothing stops in `execute_xobject`
    // without effect.
    if (contains_key(dictionary, "SMask")) {
        if (auto error = execute_xobject(dictionary.get("SMask"), XObjectUseKind::SoftMask, caller,
                                         location + "/SMask", depth + 1)) {
            return finish(error);
        }
    }
    auto alternates = resolve_optional(document_, dictionary.get("Alternates"), reference_depth);
    if (!alternates) return finish(std::move(alternates).error());
    if (alternates.value() && alternates.value()->is_array()) {
        const pdf_reader::Array& entries = *alternates.value()->as_array();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto alternate = resolve_optional(document_, entries[i], reference_depth);
            if (!alternate) return finish(std::move(alternate).error());
            if (!alternate.value() || !alternate.value()->is_dictionary()) continue;
            const pdf_reader::Object* alternate_image = alternate.value()->as_dictionary()->find("Image");
            if (alternate_image == nullptr) continue;
            // Each alternate gets its own location, e.g. "…/Alternate 2", so two alternates in one
            // context are not taken for repeats.
            if (auto error = execute_xobject(*alternate_image, XObjectUseKind::Alternate, caller,
                                             location + "/Alternate " + std::to_string(i), depth + 1)) {
                return finish(error);
            }
        }
    }
    return finish(std::nullopt);
}

std::optional<PdfError> ContentExecutor::execute_pattern(const pdf_reader::Object& entry, Frame& caller,
                                                         const std::string& location, std::size_t depth) {
    if (auto error = depth_error(depth)) return error;
    auto resolved = resolve_optional(document_, entry, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::nullopt;
    const pdf_reader::Dictionary* dictionary = resolved.value()->dictionary_or_stream_dictionary();
    if (dictionary == nullptr) return std::nullopt;
    auto type = resolved_integer(document_, *dictionary, "PatternType", limits_.max_reference_depth);
    if (!type) return std::move(type).error();
    // PatternType 2 (shading) only records its colour space; it runs no content and adds no depth.
    if (type.value() == 2) return execute_shading_pattern(*dictionary, caller, location);
    const pdf_reader::Stream* stream = resolved.value()->as_stream();
    // Only a tiling pattern (type 1) that is a stream is executed; `owners_` is not extended for
    // patterns.
    if (type.value() != 1 || stream == nullptr) return std::nullopt;
    auto resources = own_resources(*dictionary);
    if (!resources) return std::move(resources).error();
    return execute_standalone_stream(*stream, reference_id(entry), resources.value(), caller, location, depth + 1);
}

std::optional<PdfError> ContentExecutor::execute_shading_pattern(const pdf_reader::Dictionary& pattern, Frame& caller,
                                                                 const std::string& location) {
    auto shading = resolve_optional(document_, pattern.get("Shading"), limits_.max_reference_depth);
    if (!shading) return std::move(shading).error();
    if (!shading.value()) return std::nullopt;
    const pdf_reader::Dictionary* dictionary = shading.value()->dictionary_or_stream_dictionary();
    if (dictionary == nullptr) return std::nullopt;
    const pdf_reader::Object* space = dictionary->find("ColorSpace");
    // A shading without a /ColorSpace records nothing.
    if (space == nullptr || space->is_null()) return std::nullopt;
    auto recorded = record_color_space(*space, location, caller);
    if (!recorded) return std::move(recorded).error();
    return std::nullopt;
}

Result<std::optional<ContentExecutor::Type3Font>, PdfError> ContentExecutor::type3_font(
    const content_support::SelectedFont& font) {
    // Results are cached by font key, including "not a Type 3 font", so each font is resolved
    // once; errors are not cached.
    if (const auto known = type3_fonts_.find(font.key); known != type3_fonts_.end()) return known->second;
    const std::size_t depth = limits_.max_reference_depth;
    std::optional<Type3Font> result;
    auto resolved = resolve_optional(document_, font.font, depth);
    if (!resolved) return std::move(resolved).error();
    if (resolved.value() && resolved.value()->is_dictionary()) {
        const pdf_reader::Dictionary& dictionary = *resolved.value()->as_dictionary();
        auto subtype = resolved_name(document_, dictionary, "Subtype", depth);
        if (!subtype) return std::move(subtype).error();
        if (subtype.value() == "Type3") {
            auto encoding = read_simple_font_encoding(document_, dictionary, limits_);
            if (!encoding) return std::move(encoding).error();
            auto procedures = resolve_optional(document_, dictionary.get("CharProcs"), depth);
            if (!procedures) return std::move(procedures).error();
            auto resources = own_resources(dictionary);
            if (!resources) return std::move(resources).error();
            // A /CharProcs that is not a dictionary is kept as a null Object, which makes
            // `execute_type3_glyphs` draw nothing.
            result = Type3Font{std::move(encoding).value(),
                               procedures.value() && procedures.value()->is_dictionary() ? *procedures.value()
                                                                                         : pdf_reader::Object(),
                               std::move(resources).value()};
        }
    }
    type3_fonts_.emplace(font.key, result);
    return result;
}

std::optional<PdfError> ContentExecutor::execute_type3_glyphs(const content_support::SelectedFont& font,
                                                              std::string_view shown, Frame& caller,
                                                              std::size_t depth) {
    auto found = type3_font(font);
    if (!found) return std::move(found).error();
    if (!found.value()) return std::nullopt;
    const Type3Font type3 = *found.value();
    const pdf_reader::Dictionary* procedures = type3.char_procs.as_dictionary();
    if (procedures == nullptr) return std::nullopt;
    // A glyph shown twice gets the same location, so its second execution in one context is
    // skipped as a repeat.
    for (const std::string& name : font_encodings::type3_glyph_names(type3.encoding, shown)) {
        const pdf_reader::Object* entry = procedures->find(name);
        if (entry == nullptr) continue;
        auto procedure = resolve_optional(document_, *entry, limits_.max_reference_depth);
        if (!procedure) return std::move(procedure).error();
        if (!procedure.value() || !procedure.value()->is_stream()) continue;
        // The unresolved entry's reference id is passed so shared glyph procedures are
        // deduplicated and cycle-checked.
        if (auto error = execute_standalone_stream(*procedure.value()->as_stream(), reference_id(*entry),
                                                   type3.resources, caller, caller.location + "/CharProc /" + name,
                                                   depth + 1)) {
            return error;
        }
    }
    return std::nullopt;
}

// A stream runs as a form with a fresh marked-content stack and graphics state, the page resources
// as both primary and fallback, and tagging checks off. A dictionary of states is walked one level
// deeper per state: /On and /Off give "…/On" and "…/Off". Any other value is ignored.
std::optional<PdfError> ContentExecutor::execute_appearance_entry(const pdf_reader::Object& entry, Frame& page_frame,
                                                                  const std::string& location, std::size_t depth) {
    if (auto error = depth_error(depth)) return error;
    auto resolved = resolve_optional(document_, entry, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return std::nullopt;
    if (resolved.value()->is_stream()) {
        const pdf_reader::Object& page_resources = page_frame.resources.primary;
        const ResourcesContext context{page_resources, page_resources, false, false};
        MarkedContentStack marked;
        StreamExecution execution(marked);
        Frame appearance_frame{context, execution, location, std::nullopt, {}};
        // The unresolved entry keeps its reference id; `appearance_frame` and its stack live only
        // for this call.
        return execute_xobject(entry, XObjectUseKind::Appearance, appearance_frame, location, depth + 1);
    }
    if (const pdf_reader::Dictionary* states = resolved.value()->as_dictionary()) {
        for (const auto& [state, value] : *states) {
            if (auto error = execute_appearance_entry(value, page_frame, location + "/" + state, depth + 1)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
