/*
 * Checks that names carried by fonts, colour spaces and resource dictionaries are valid UTF-8,
 * over everything reachable from each page's resources and annotation appearances. inspect runs
 * one ResourceNameWalk over all pages in order. page starts from the page's own or inherited
 * /Resources and its /Annots, and each category method hands its value to walk. walk uses enter to
 * skip nulls, resolve references and refuse repeats, then runs a body that checks names and
 * recurses. The entered_ set is shared across pages, so an indirect object is walked once per
 * document. Findings record the holding object's id, and take sorts and merges them; the first
 * error ends the walk.
 */
#include "zezav_ivoridovid/unicode_names/resource_name_inspection.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/visited.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"
#include "zezav_ivoridovid/unicode_names/unicode_name_messages.hpp"

namespace zezav_ivoridovid::unicode_names {
namespace {

namespace messages = unicode_name_messages;
using pdf_reader::Dictionary;
using pdf_reader::Object;
using Holder = std::optional<PdfObjectId>;  // the indirect object whose body holds a value
using Error = std::optional<PdfError>;

// Walks the resource graph once: every indirect object is entered at most once, whatever the
// number of places that refer to it, so shared and cyclic resources cost one visit each.
class ResourceNameWalk {
public:
    // Both references are kept, not copied, so the document and limits must outlive the walk.
    ResourceNameWalk(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    Error page(const PageEntry& entry);
    // Rvalue-qualified because it moves the findings out; call it once, after every page.
    std::vector<RuleFailure> take() &&;

private:
    // A value to look into, resolved, with the indirect object that holds what it contains.
    struct Entered {
        // A copy of the value, or of what its reference resolved to.
        Object object;
        // The reference's own id when the value was a reference, otherwise the holder passed in,
        // so direct sub-dictionaries are attributed to the indirect object around them.
        Holder holder;
    };
    using Walker = Error (ResourceNameWalk::*)(const Object&, Holder, std::size_t);

    Result<std::optional<Entered>, PdfError> enter(const Object& value, Holder holder, std::size_t depth);
    template <typename Body>
    Error walk(const Object& value, Holder holder, std::size_t depth, Body body);

    // Convention below: depth + 1 when stepping into a nested font, space, form or the like; the
    // same depth for a sub-dictionary of the same object, such as a descriptor or a category
    // dictionary.
    Error resources(const Object& value, Holder holder, std::size_t depth);
    Error font(const Object& value, Holder holder, std::size_t depth);
    Error colour_space(const Object& value, Holder holder, std::size_t depth);
    Error devicen_attributes(const Object& value, Holder holder, std::size_t depth);
    Error xobject(const Object& value, Holder holder, std::size_t depth);
    Error pattern(const Object& value, Holder holder, std::size_t depth);
    Error shading(const Object& value, Holder holder, std::size_t depth);
    Error ext_gstate(const Object& value, Holder holder, std::size_t depth);
    Error appearances(const Object& value, Holder holder, std::size_t depth);
    Error appearance(const Object& value, Holder holder, std::size_t depth);
    Error soft_mask(const Object& value, Holder holder, std::size_t depth);
    Error annotation(const Object& value, Holder holder, std::size_t depth);
    Error each_element(const Object& value, Holder holder, std::size_t depth, Walker walker);

    Error check_name(const Object& value, Holder holder, std::string_view subject);
    void check_name_bytes(const std::string& name, Holder holder, std::string_view subject);
    void check_keys(const Dictionary& dictionary, Holder holder, std::string_view subject);
    Error check_names(const Object& value, Holder holder, std::size_t depth, std::string_view subject);

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    // Ids of every indirect object entered so far, kept for the whole walk, not per page.
    Visited entered_;
    std::vector<RuleFailure> findings_;
};

// Returns the value to look into, nothing to mean skip it, or an error. Example: font 12 0 R
// listed in two pages' /Font dictionaries is entered on the first page; the second call finds 12
// already in entered_ and returns nothing, so its findings appear once, held by 12.
Result<std::optional<ResourceNameWalk::Entered>, PdfError> ResourceNameWalk::enter(const Object& value, Holder holder,
                                                                                   std::size_t depth) {
    using Found = std::optional<Entered>;
    // `depth` counts the fonts, forms, colour spaces and the like that nest on the way here,
    // so that neither deep nor cyclic resources can take the walk past the limit.
    if (depth > limits_.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
    const auto id = value.as_reference();
    if (!id) return Found(Entered{value, holder});
    // The id is recorded before resolving, so a reference that resolves to nothing or to an error
    // is never tried again either.
    if (!entered_.insert(*id)) return Found();
    // Follows a chain of references up to the same limit; the result holds a null pointer when the
    // reference leads nowhere, which is skipped like a repeat.
    auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return Found();
    return Found(Entered{std::move(*resolved.value()), to_pdf_object_id(*id)});
}

template <typename Body>
Error ResourceNameWalk::walk(const Object& value, Holder holder, std::size_t depth, Body body) {
    // Nulls, such as absent keys, leave before the depth check, so an absent entry never raises
    // the depth error.
    if (value.is_null()) return std::nullopt;
    auto entered = enter(value, holder, depth);
    if (!entered) return std::move(entered).error();
    if (!entered.value()) return std::nullopt;
    return body(*entered.value());
}

Error ResourceNameWalk::page(const PageEntry& entry) {
    // A page that cannot be resolved is passed over without a finding or error.
    const auto page = entry.resolve(document_);
    if (!page) return std::nullopt;
    // The page's id holds whatever is written directly in its /Resources.
    const Holder holder = entry.id();
    if (const Object* own = page->find("Resources")) {
        if (auto error = resources(*own, holder, 0)) return error;
    } else {
        // Inherited resources arrive resolved, without the id of the object that holds them.
        auto inherited = find_inherited(document_, *page, "Resources", limits_.max_reference_depth);
        if (!inherited) return std::move(inherited).error();
        if (inherited.value()) {
            // Names written directly in inherited resources therefore carry no object id; those in
            // referenced members still get their own.
            if (auto error = resources(*inherited.value(), std::nullopt, 0)) return error;
        }
    }
    // The /Annots array sits at depth 0, so each annotation is walked at depth 1.
    return each_element(page->get("Annots"), holder, 0, &ResourceNameWalk::annotation);
}

// The resources dictionary and each category dictionary are walked at the caller's depth; only
// members go one deeper.
Error ResourceNameWalk::resources(const Object& value, Holder holder, std::size_t depth) {
    struct Category {
        std::string_view key;
        Walker walker;  // null where the members carry no names of interest
    };
    // Keys of every category, /Properties included, are checked; only categories with a walker
    // look into their members.
    static constexpr Category categories[] = {
        {"Font", &ResourceNameWalk::font},
        {"XObject", &ResourceNameWalk::xobject},
        {"ColorSpace", &ResourceNameWalk::colour_space},
        {"Pattern", &ResourceNameWalk::pattern},
        {"Shading", &ResourceNameWalk::shading},
        {"ExtGState", &ResourceNameWalk::ext_gstate},
        {"Properties", nullptr},
    };
    return walk(value, holder, depth, [&](const Entered& resources) -> Error {
        const Dictionary* dictionary = resources.object.as_dictionary();
        if (!dictionary) return std::nullopt;
        for (const Category& category : categories) {
            // Key findings name members.holder, the object holding the category dictionary, not
            // each member's own object.
            auto failed = walk(dictionary->get(category.key), resources.holder, depth, [&](const Entered& members) {
                const Dictionary* named = members.object.as_dictionary();
                if (!named) return Error();
                for (const auto& [key, member] : *named) {
                    if (!is_valid_utf8(key))
                        findings_.push_back({messages::resource_key_not_utf8(category.key), members.holder});
                    if (!category.walker) continue;
                    // The first error from any member stops the loop and is passed up unchanged.
                    if (auto error = (this->*category.walker)(member, members.holder, depth + 1)) return error;
                }
                return Error();
            });
            if (failed) return failed;
        }
        return Error();
    });
}

// A value that is no dictionary, such as a dangling or malformed entry, yields nothing to check.
Error ResourceNameWalk::font(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& font) -> Error {
        const Dictionary* dictionary = font.object.as_dictionary();
        if (!dictionary) return std::nullopt;
        if (auto error = check_name(dictionary->get("BaseFont"), font.holder, messages::base_font)) return error;
        auto failed = walk(dictionary->get("FontDescriptor"), font.holder, depth, [&](const Entered& descriptor) {
            const Dictionary* fields = descriptor.object.as_dictionary();
            return fields ? check_name(fields->get("FontName"), descriptor.holder, messages::font_name) : Error();
        });
        if (failed) return failed;
        // A name /Encoding such as a standard encoding is no dictionary and is passed over; only a
        // dictionary's /Differences names are checked.
        failed = walk(dictionary->get("Encoding"), font.holder, depth, [&](const Entered& encoding) {
            const Dictionary* fields = encoding.object.as_dictionary();
            return fields ? check_names(fields->get("Differences"), encoding.holder, depth, messages::differences_glyph)
                          : Error();
        });
        if (failed) return failed;
        // Only the glyph names, the keys of /CharProcs, are checked; the glyph streams are not
        // walked.
        failed = walk(dictionary->get("CharProcs"), font.holder, depth, [&](const Entered& procedures) {
            if (const Dictionary* glyphs = procedures.object.as_dictionary())
                check_keys(*glyphs, procedures.holder, messages::char_procs_glyph);
            return Error();
        });
        if (failed) return failed;
        // each_element adds one level per descendant, so a Type 0 font's CIDFont sits one deeper
        // than the font.
        if (auto error = each_element(dictionary->get("DescendantFonts"), font.holder, depth, &ResourceNameWalk::font))
            return error;
        // A Type 3 font's own resources, walked like a page's.
        return resources(dictionary->get("Resources"), font.holder, depth);
    });
}

// A bare name such as /DeviceRGB is no array and carries nothing to check; only family arrays of
// two or more elements are read.
Error ResourceNameWalk::colour_space(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& space) -> Error {
        const pdf_reader::Array* array = space.object.as_array();
        if (!array || array->size() < 2) return std::nullopt;
        // The family name is resolved directly, not entered, so it is not recorded as visited.
        auto family = resolve_optional(document_, (*array)[0], limits_.max_reference_depth);
        if (!family) return std::move(family).error();
        const std::string* name = family.value() ? family.value()->as_name() : nullptr;
        if (!name) return std::nullopt;
        const Object& second = (*array)[1];
        // A missing alternate becomes a null object, which walk skips.
        const Object& alternate = array->size() > 2 ? (*array)[2] : Object();
        if (*name == "Separation") {
            if (auto error = check_name(second, space.holder, messages::separation_colourant)) return error;
            return colour_space(alternate, space.holder, depth + 1);
        }
        // Layout [/DeviceN names alternate tint attributes]: five elements are needed before the
        // attributes at index 4 are looked at.
        if (*name == "DeviceN") {
            if (auto error = check_names(second, space.holder, depth, messages::devicen_colourant)) return error;
            if (auto error = colour_space(alternate, space.holder, depth + 1)) return error;
            return array->size() > 4 ? devicen_attributes((*array)[4], space.holder, depth) : Error();
        }
        // Both keep their nested space at index 1: the base of /Indexed, the underlying space of
        // /Pattern.
        if (*name == "Indexed" || *name == "Pattern") return colour_space(second, space.holder, depth + 1);
        if (*name == "ICCBased") {
            // The ICC profile is a stream; only its /Alternate space is followed.
            return walk(second, space.holder, depth, [&](const Entered& profile) {
                const Dictionary* fields = profile.object.dictionary_or_stream_dictionary();
                return fields ? colour_space(fields->get("Alternate"), profile.holder, depth + 1) : Error();
            });
        }
        return std::nullopt;
    });
}

// The /Colorants of a DeviceN attributes dictionary: colourant names mapped to their Separation spaces.
Error ResourceNameWalk::devicen_attributes(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& attributes) -> Error {
        const Dictionary* fields = attributes.object.as_dictionary();
        if (!fields) return std::nullopt;
        // Each key of /Colorants is a colourant name, checked like the names of the DeviceN array;
        // each value is a space walked one deeper.
        return walk(fields->get("Colorants"), attributes.holder, depth, [&](const Entered& colorants) -> Error {
            const Dictionary* spaces = colorants.object.as_dictionary();
            if (!spaces) return std::nullopt;
            check_keys(*spaces, colorants.holder, messages::devicen_colourant);
            for (const auto& [key, separation] : *spaces) {
                if (auto error = colour_space(separation, colorants.holder, depth + 1)) return error;
            }
            return std::nullopt;
        });
    });
}

// Forms and images alike: a form's resources and group space, an image's space and masks.
Error ResourceNameWalk::xobject(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& drawn) -> Error {
        // Anything that is no stream is skipped; an array /Mask, used for colour-key masking, is
        // thus ignored.
        const pdf_reader::Stream* stream = drawn.object.as_stream();
        if (!stream) return std::nullopt;
        const Dictionary& fields = stream->dictionary();
        if (auto error = resources(fields.get("Resources"), drawn.holder, depth)) return error;
        // A transparency group's /CS space is followed one level deeper than the form.
        auto failed = walk(fields.get("Group"), drawn.holder, depth, [&](const Entered& group) {
            const Dictionary* attributes = group.object.as_dictionary();
            return attributes ? colour_space(attributes->get("CS"), group.holder, depth + 1) : Error();
        });
        if (failed) return failed;
        if (auto error = colour_space(fields.get("ColorSpace"), drawn.holder, depth + 1)) return error;
        // Soft masks and stencil masks are images, walked with the same method as forms.
        if (auto error = xobject(fields.get("SMask"), drawn.holder, depth + 1)) return error;
        return xobject(fields.get("Mask"), drawn.holder, depth + 1);
    });
}

Error ResourceNameWalk::pattern(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& pattern) -> Error {
        // Tiling patterns are streams and shading patterns dictionaries; both are read through
        // their dictionary.
        const Dictionary* fields = pattern.object.dictionary_or_stream_dictionary();
        if (!fields) return std::nullopt;
        // Only a tiling pattern has /Resources; a shading pattern's /Shading and /ExtGState are
        // followed one deeper.
        if (auto error = resources(fields->get("Resources"), pattern.holder, depth)) return error;
        if (auto error = shading(fields->get("Shading"), pattern.holder, depth + 1)) return error;
        return ext_gstate(fields->get("ExtGState"), pattern.holder, depth + 1);
    });
}

Error ResourceNameWalk::shading(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& shading) -> Error {
        const Dictionary* fields = shading.object.dictionary_or_stream_dictionary();
        return fields ? colour_space(fields->get("ColorSpace"), shading.holder, depth + 1) : Error();
    });
}

Error ResourceNameWalk::ext_gstate(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& state) -> Error {
        const Dictionary* fields = state.object.as_dictionary();
        if (!fields) return std::nullopt;
        // /Font in a graphics state is [font size]; only the first element is walked, as a font
        // one deeper.
        auto failed = walk(fields->get("Font"), state.holder, depth, [&](const Entered& font_and_size) {
            const pdf_reader::Array* array = font_and_size.object.as_array();
            return array && !array->empty() ? font(array->front(), font_and_size.holder, depth + 1) : Error();
        });
        if (failed) return failed;
        // The soft mask stays at this depth; its /G form goes one deeper. A /None mask is a name,
        // not a dictionary, and leads nowhere.
        return soft_mask(fields->get("SMask"), state.holder, depth);
    });
}

Error ResourceNameWalk::soft_mask(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& mask) -> Error {
        const Dictionary* fields = mask.object.as_dictionary();
        return fields ? xobject(fields->get("G"), mask.holder, depth + 1) : Error();
    });
}

Error ResourceNameWalk::annotation(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& annotation) -> Error {
        const Dictionary* fields = annotation.object.as_dictionary();
        return fields ? appearances(fields->get("AP"), annotation.holder, depth) : Error();
    });
}

// The normal, rollover and down appearances, each a form or a dictionary of forms by state.
Error ResourceNameWalk::appearances(const Object& value, Holder holder, std::size_t depth) {
    return walk(value, holder, depth, [&](const Entered& appearances) -> Error {
        const Dictionary* fields = appearances.object.as_dictionary();
        if (!fields) return std::nullopt;
        // Each of /N, /R and /D is optional; absent ones are nulls and skipped.
        for (const std::string_view kind : {"N", "R", "D"}) {
            if (auto error = appearance(fields->get(kind), appearances.holder, depth)) return error;
        }
        return std::nullopt;
    });
}

Error ResourceNameWalk::appearance(const Object& value, Holder holder, std::size_t depth) {
    // The form itself is entered here, so that the state dictionary and the form share one visit.
    return walk(value, holder, depth, [&](const Entered& appearance) -> Error {
        // The resolved stream is passed, not the reference, so xobject's own walk sees no
        // reference and does not find the id already entered.
        if (appearance.object.is_stream()) return xobject(appearance.object, appearance.holder, depth + 1);
        const Dictionary* states = appearance.object.as_dictionary();
        if (!states) return std::nullopt;
        // Each value of a state dictionary, such as /On or /Off, is one form.
        for (const auto& [state, form] : *states) {
            if (auto error = xobject(form, appearance.holder, depth + 1)) return error;
        }
        return std::nullopt;
    });
}

// The array itself may be a reference, entered once; each element is walked one level deeper than
// the array.
Error ResourceNameWalk::each_element(const Object& value, Holder holder, std::size_t depth, Walker walker) {
    return walk(value, holder, depth, [&](const Entered& entered) -> Error {
        const pdf_reader::Array* array = entered.object.as_array();
        if (!array) return std::nullopt;
        for (const Object& element : *array) {
            if (auto error = (this->*walker)(element, entered.holder, depth + 1)) return error;
        }
        return std::nullopt;
    });
}

// A name written in place or as an indirect object of its own, which then holds it.
Error ResourceNameWalk::check_name(const Object& value, Holder holder, std::string_view subject) {
    if (const std::string* name = value.as_name()) {
        check_name_bytes(*name, holder, subject);
        return std::nullopt;
    }
    // A reference is resolved here rather than entered, so a shared name object is checked at
    // every use; take then merges the repeats, which share holder and message.
    const auto id = value.as_reference();
    // Values that are neither names nor references are ignored.
    if (!id) return std::nullopt;
    auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (resolved.value() && resolved.value()->as_name())
        check_name_bytes(*resolved.value()->as_name(), to_pdf_object_id(*id), subject);
    return std::nullopt;
}

void ResourceNameWalk::check_name_bytes(const std::string& name, Holder holder, std::string_view subject) {
    // The subject only shapes the message text, e.g. "a font /BaseFont name is not valid UTF-8".
    if (!is_valid_utf8(name)) findings_.push_back({messages::not_utf8(subject), holder});
}

void ResourceNameWalk::check_keys(const Dictionary& dictionary, Holder holder, std::string_view subject) {
    // Several bad keys in one dictionary give identical findings, which take reduces to one.
    for (const auto& entry : dictionary) check_name_bytes(entry.key, holder, subject);
}

// The names of an array (/Differences, DeviceN colourants); other elements are passed over.
Error ResourceNameWalk::check_names(const Object& value, Holder holder, std::size_t depth, std::string_view subject) {
    return walk(value, holder, depth, [&](const Entered& entered) -> Error {
        const pdf_reader::Array* array = entered.object.as_array();
        if (!array) return std::nullopt;
        // Non-name elements, such as the code numbers in /Differences, pass through check_name
        // without effect.
        for (const Object& element : *array) {
            if (auto error = check_name(element, entered.holder, subject)) return error;
        }
        return std::nullopt;
    });
}

std::vector<RuleFailure> ResourceNameWalk::take() && {
    // Sorted by object id, then message; the stable sort keeps the walk's order among equal keys.
    const auto key = [](const RuleFailure& finding) { return std::tie(finding.object_id, finding.message); };
    std::stable_sort(findings_.begin(), findings_.end(),
                     [&](const RuleFailure& a, const RuleFailure& b) { return key(a) < key(b); });
    // Adjacent findings that compare equal are dropped. Example: two bad /Font keys in resource
    // object 7 give the same finding twice, and one remains.
    findings_.erase(std::unique(findings_.begin(), findings_.end()), findings_.end());
    return std::move(findings_);
}

}  // namespace

// Pages are walked in the order given; because visits are shared, an object reached from an
// earlier page is not reported again for a later one.
Result<std::vector<RuleFailure>, PdfError> inspect(const pdf_reader::Document& document,
                                                   const std::vector<PageEntry>& pages, const SafetyLimits& limits) {
    ResourceNameWalk walk(document, limits);
    for (const PageEntry& page : pages) {
        // The first error is returned and every finding gathered so far is discarded.
        if (auto error = walk.page(page)) return std::move(*error);
    }
    return std::move(walk).take();
}

}  // namespace zezav_ivoridovid::unicode_names
