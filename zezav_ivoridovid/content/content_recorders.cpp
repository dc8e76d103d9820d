/*
 * Records what content execution meets into summary_, which the content rules later judge. A
 * resource name is looked up in the frame's primary resources and then in its fallback, and names
 * found there are noted as inherited. Colour spaces are resolved, replaced by Default spaces where
 * a device space is selected, and recorded once per identity. Font use accumulates shown bytes and
 * runs merged by marked-content context, and tagging findings follow the frame's marked-content
 * stack. State shared across calls includes color_space_labels_, font_index_, the owners_ stack of
 * forms being executed, and page_number_.
 */
#include <cstdint>
#include <utility>

#include "zezav_ivoridovid/content/content_executor.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = content_rules;

// Spaces that content names directly; every other name is a /ColorSpace resource.
bool is_directly_named_space(const std::string& name) {
    // The inline-image abbreviations G, RGB and CMYK count as direct too, so they are never looked
    // up as resource names.
    return name == "DeviceGray" || name == "DeviceRGB" || name == "DeviceCMYK" || name == "Pattern" ||
           name == "G" || name == "RGB" || name == "CMYK";
}

// Tells colour spaces apart for the once-per-label rule: by object id, name, or the shared node
// that every copy of a value read from the document points to.
std::string space_identity(const pdf_reader::Object& space) {
    // A letter prefix for each kind keeps identities from colliding: reference 12 0 gives "R12 0",
    // while a name spelled "12 0" gives "N12 0".
    if (const auto reference = space.as_reference()) {
        return "R" + std::to_string(reference->number) + " " + std::to_string(reference->generation);
    }
    if (const std::string* name = space.as_name()) return "N" + *name;
    // Arrays and dictionaries are told apart by the address of their shared node. Copies of one
    // value read from the document therefore match, but equal values built separately do not.
    const void* node = space.as_array();
    if (node == nullptr) node = space.dictionary_or_stream_dictionary();
    if (node == nullptr) return "K" + std::to_string(static_cast<int>(space.kind()));
    return "P" + std::to_string(reinterpret_cast<std::uintptr_t>(node));
}

// The Default space the resources may define in place of a device space (inline images use
// the abbreviations).
const char* default_space_for(const pdf_reader::Object& space) {
    const std::string* name = space.as_name();
    if (name == nullptr) return nullptr;
    if (*name == "DeviceGray" || *name == "G") return "DefaultGray";
    if (*name == "DeviceRGB" || *name == "RGB") return "DefaultRGB";
    if (*name == "DeviceCMYK" || *name == "CMYK") return "DefaultCMYK";
    return nullptr;
}

// Looks up name in resources[category] and resolves only the category entry, so the entry found is
// returned as stored and may still be a reference. A non-dictionary resources object, a missing or
// non-dictionary category, or an absent name each give an empty optional; only a failed resolve
// gives an error.
Result<std::optional<pdf_reader::Object>, PdfError> resource_once(const pdf_reader::Document& document,
                                                                  const pdf_reader::Object& resources,
                                                                  std::string_view category, const std::string& name,
                                                                  std::size_t depth) {
    const pdf_reader::Dictionary* dictionary = resources.as_dictionary();
    if (dictionary == nullptr) return std::optional<pdf_reader::Object>();
    auto entries = resolve_optional(document, dictionary->get(category), depth);
    if (!entries) return std::move(entries).error();
    if (!entries.value() || !entries.value()->is_dictionary()) return std::optional<pdf_reader::Object>();
    const pdf_reader::Object* entry = entries.value()->as_dictionary()->find(name);
    if (entry == nullptr) return std::optional<pdf_reader::Object>();
    return std::optional<pdf_reader::Object>(*entry);
}

}  // namespace

// Tries the primary resources, then the fallback. A hit in the fallback always marks the name as
// inherited, and a hit in the primary ones does so only when record_primary is set. An error from
// the primary lookup is returned at once, without trying the fallback.
Result<std::optional<pdf_reader::Object>, PdfError> ContentExecutor::resource(Frame& frame, std::string_view category,
                                                                              const std::string& name) {
    const ResourcesContext& resources = frame.resources;
    auto found = resource_once(document_, resources.primary, category, name, limits_.max_reference_depth);
    if (!found) return found;
    if (found.value()) {
        if (resources.record_primary) frame.inherited_names.insert(name);
        return found;
    }
    found = resource_once(document_, resources.fallback, category, name, limits_.max_reference_depth);
    if (found && found.value()) frame.inherited_names.insert(name);
    return found;
}

// Only called here with a name from default_space_for, namely DefaultGray, DefaultRGB or
// DefaultCMYK. Unlike resource, this lookup marks no name as inherited.
Result<std::optional<pdf_reader::Object>, PdfError> ContentExecutor::default_space(const Frame& frame,
                                                                                   const std::string& name) {
    // A form, pattern or glyph procedure with resources of its own paints with their Default
    // spaces only, not with its caller's; without resources it paints with its caller's.
    return resource_once(document_, frame.resources.effective(), "ColorSpace", name, limits_.max_reference_depth);
}

// Returns {pattern, icc_cmyk} for the space finally selected: whether it is a Pattern space, and
// whether it is ICCBased with /N 4. Passing remap_device false skips every Default-space
// substitution.
Result<std::pair<bool, bool>, PdfError> ContentExecutor::record_color_space(const pdf_reader::Object& space,
                                                                           std::string label, Frame& frame,
                                                                           bool remap_device) {
    pdf_reader::Object value = space;
    // A name that is not a direct space is replaced by its /ColorSpace resource. If no resource
    // has that name, the name itself is kept and recorded.
    if (const std::string* name = space.as_name(); name && !is_directly_named_space(*name)) {
        auto found = resource(frame, "ColorSpace", *name);
        if (!found) return std::move(found).error();
        if (found.value()) value = *found.value();
    }
    // The Default space of the resources that stands in for `candidate` when it is a device space.
    using Standing = Result<std::optional<pdf_reader::Object>, PdfError>;
    // Resolves candidate and asks default_space_for for its Default name. A value that is not a
    // device space gives no substitute, and neither does remap_device false.
    const auto default_for = [&](const pdf_reader::Object& candidate) -> Standing {
        if (!remap_device) return std::optional<pdf_reader::Object>();
        auto device = resolve_optional(document_, candidate, limits_.max_reference_depth);
        if (!device) return std::move(device).error();
        const char* default_name = device.value() ? default_space_for(*device.value()) : nullptr;
        if (default_name == nullptr) return std::optional<pdf_reader::Object>();
        return default_space(frame, default_name);
    };
    // Wherever a device space is selected, a Default space stands in for it.
    auto standing_in = default_for(value);
    if (!standing_in) return std::move(standing_in).error();
    if (standing_in.value()) value = *standing_in.value();
    // The identity is taken before resolving, so a space reached through a reference is identified
    // by its object number, not by node address.
    std::string identity = space_identity(value);
    auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (resolved.value()) value = std::move(*resolved.value());
    // The base of an Indexed or Pattern space gives the colours: a Default space stands in for it too.
    if (const pdf_reader::Array* array = value.as_array();
        array && array->size() >= 2 && (array->front().is_name("Indexed") || array->front().is_name("Pattern"))) {
        // Only element [1], the base, is remapped. The array is copied first, so the value read
        // from the document stays unchanged.
        auto base = default_for((*array)[1]);
        if (!base) return std::move(base).error();
        if (base.value()) {
            pdf_reader::Array remapped = *array;
            remapped[1] = *base.value();
            value = pdf_reader::Object::array(std::move(remapped));
        }
    }
    // Only the first label seen for an identity is kept; selecting the same space again under
    // another label adds nothing to summary_.color_spaces.
    if (color_space_labels_.emplace(std::move(identity), label).second) {
        summary_.color_spaces.push_back(SelectedColorSpace{value, std::move(label), page_number_});
    }

    // For an array the first element decides, so [/Pattern /DeviceRGB] counts as a pattern space.
    bool pattern = value.is_name("Pattern");
    bool icc_cmyk = false;
    if (const pdf_reader::Array* array = value.as_array(); array && !array->empty()) {
        pattern = array->front().is_name("Pattern");
        // Only ICCBased arrays whose profile resolves to a stream are inspected. A profile with /N
        // 4 is CMYK; anything else leaves icc_cmyk false.
        if (array->size() >= 2 && array->front().is_name("ICCBased")) {
            auto profile = resolve_optional(document_, (*array)[1], limits_.max_reference_depth);
            if (!profile) return std::move(profile).error();
            if (profile.value() && profile.value()->is_stream()) {
                auto components =
                    resolved_integer(document_, profile.value()->as_stream()->dictionary(), "N", limits_.max_reference_depth);
                if (!components) return std::move(components).error();
                icc_cmyk = components.value() == 4;
            }
        }
    }
    return std::pair{pattern, icc_cmyk};
}

// Records a transparency group's /CS under location + "/Group". No group, a non-dictionary group,
// or a missing or null /CS records nothing. The returned pattern and CMYK flags are not used here;
// only errors pass on.
std::optional<PdfError> ContentExecutor::record_group_color_space(const pdf_reader::Dictionary& owner, Frame& frame,
                                                                  const std::string& location) {
    auto group = resolve_optional(document_, owner.get("Group"), limits_.max_reference_depth);
    if (!group) return std::move(group).error();
    if (!group.value() || !group.value()->is_dictionary()) return std::nullopt;
    const pdf_reader::Object* space = group.value()->as_dictionary()->find("CS");
    if (space == nullptr || space->is_null()) return std::nullopt;
    // A blending colour space is no colour selection: the Default spaces do not replace it.
    auto recorded = record_color_space(*space, location + "/Group", frame, false);
    if (!recorded) return std::move(recorded).error();
    return std::nullopt;
}

void ContentExecutor::record_font_use(const content_support::SelectedFont& font, std::int64_t render_mode,
                                      std::string bytes, const MarkedContentStack& marked) {
    // font_index_ maps the font key to its index in summary_.fonts, so the first use fixes the
    // render mode and page stored for that font.
    const auto [position, inserted] = font_index_.try_emplace(font.key, summary_.fonts.size());
    if (inserted) {
        summary_.fonts.push_back(
            content_support::FontUse{font.font, font.label, {}, {}, font.key, render_mode, page_number_});
    }
    content_support::FontUse& use = summary_.fonts[position->second];
    // Render mode 3 is invisible text. Its bytes still go into the runs below, but not into
    // shown_bytes.
    if (render_mode != 3) use.shown_bytes += bytes;
    const std::optional<std::int64_t> mcid = marked.innermost_mcid();
    content_support::FontTextRun run{mcid.has_value(), mcid.value_or(0), std::move(bytes), owner(),
                                     marked.any_actual_text()};
    // Consecutive runs in the same context merge, so several text operators inside one
    // marked-content sequence make a single run.
    if (!use.runs.empty() && use.runs.back().same_context(run)) {
        use.runs.back().bytes += run.bytes;
    } else {
        use.runs.push_back(std::move(run));
    }
}

void ContentExecutor::record_untagged_content(Frame& frame, std::string_view kind) {
    const MarkedContentStack& marked = frame.execution.marked;
    // There is no finding when tagging is not checked for this frame, or when any enclosing
    // sequence is an artifact or carries an MCID.
    if (!frame.resources.check_tagging || marked.any_artifact() || marked.any_mcid()) return;
    // Once the retained list is full, further findings are only counted.
    if (retained_list_is_full(summary_.untagged_content)) {
        count_unkept(summary_.untagged_content);
        return;
    }
    record_finding(summary_.untagged_content, frame, filled(rules::content_tagging.message, {frame.location, kind}));
}

void ContentExecutor::record_artifact_if_nested(Frame& frame) {
    // Reports an artifact opened while any enclosing sequence carries an MCID; the next method is
    // the mirror case.
    if (!frame.resources.check_tagging || !frame.execution.marked.any_mcid()) return;
    record_finding(summary_.artifact_in_tagged, frame, filled(rules::artifact_nested.message, {frame.location}));
}

void ContentExecutor::record_tagged_content_if_nested_in_artifact(Frame& frame) {
    if (!frame.resources.check_tagging || !frame.execution.marked.any_artifact()) return;
    record_finding(summary_.tagged_in_artifact, frame, filled(rules::tagged_inside_artifact.message, {frame.location}));
}

void ContentExecutor::record_form_mcid() {
    // Marks every form on the owners_ stack, not only the innermost, so a form that reaches an
    // MCID through a nested form counts as well. Owners absent from form_xobjects are skipped.
    for (const PdfObjectId& id : owners_) {
        if (const auto form = summary_.form_xobjects.find(id); form != summary_.form_xobjects.end()) {
            form->second.has_mcid = true;
        }
    }
}

void ContentExecutor::record_finding(std::vector<RuleFailure>& list, Frame& frame, std::string message) {
    append_retained(list, RuleFailure{std::move(message), frame.stream_id, page_number_});
}

std::optional<PdfObjectId> ContentExecutor::owner() const {
    // Gives the innermost form being executed, or else the page, whose id may itself be absent.
    if (!owners_.empty()) return owners_.back();
    return page_id_;
}

bool ContentExecutor::language_from_structure(std::optional<std::int64_t> mcid) const {
    // True only when there is a page id, an MCID, and a language mark stored for that page and
    // MCID.
    return page_id_ && mcid && language_marks_.contains(LanguageMark{*page_id_, *mcid});
}

}  // namespace zezav_ivoridovid
