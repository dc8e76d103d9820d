/*
 * Checks the XObjects that content execution reached against the image, form, PostScript and JPEG
 * 2000 rules, filling one XObjectSummary. inspect hands each XObject use to a single
 * XObjectExamination. That examination keeps the current object's id and page, so each finding it
 * records names them. examine reads /Subtype and, from how the object was used, picks the JPEG
 * 2000, image and form tests. Each test resolves entries through references within the
 * reference-depth limit, and the first error ends the run in place of the summary.
 */
#include "zezav_ivoridovid/xobject/xobject_inspection.hpp"

#include <string>
#include <utility>

#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/xobject/jpeg2000_image.hpp"
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid::xobject {
namespace {

// Drawing from content, use as an alternate and use as a soft mask count as primary. Mask and
// appearance uses do not, so an image reached only as a mask gets the mask test alone.
bool has_primary_use(const XObjectUse& use) {
    return use.used_from_content || use.used_as_alternate || use.used_as_soft_mask;
}

// Accepts /Filter as a single name or as an array naming JPXDecode at any position; entries are
// compared as they stand, without resolving references.
bool names_jpx_decode(const pdf_reader::Object& filter) {
    if (filter.is_name("JPXDecode")) return true;
    const pdf_reader::Array* filters = filter.as_array();
    if (filters == nullptr) return false;
    for (const pdf_reader::Object& entry : *filters)
        if (entry.is_name("JPXDecode")) return true;
    return false;
}

namespace rules = xobject_rules;

// Holds the document, limits and summary for the whole run, plus the id and page of the XObject
// being examined. examine must set these before any test records, since record copies them into
// each finding.
class XObjectExamination {
public:
    XObjectExamination(const pdf_reader::Document& document, const SafetyLimits& limits, XObjectSummary& summary)
        : document_(document), limits_(limits), depth_(limits.max_reference_depth), summary_(summary) {}

    std::optional<PdfError> examine(const XObjectUse& use) {
        const pdf_reader::Dictionary* dictionary = use.object.dictionary_or_stream_dictionary();
        if (dictionary == nullptr) return std::nullopt;
        // Only a use keyed by an object id names its object; findings for other keys carry no id.
        const auto* id = std::get_if<PdfObjectId>(&use.key.value);
        id_ = id ? std::optional(*id) : std::nullopt;
        page_ = use.page;
        auto subtype = resolved_name(document_, *dictionary, "Subtype", depth_);
        if (!subtype) return std::move(subtype).error();
        // An absent /Subtype gives an empty kind, which matches none of the subtype tests below,
        // so only an appearance use can still examine the object.
        const std::string kind = subtype.value().value_or("");
        const bool primary = has_primary_use(use);

        if (kind == "Image" && (primary || use.used_as_mask)) {
            if (primary) {
                // The JPEG 2000 header is read only for primary uses, before the image tests, so
                // its error ends this object's examination before any image finding is recorded.
                if (auto error = examine_jpeg2000(use.object, *dictionary)) return error;
            }
            if (auto error = examine_image(*dictionary, use.used_as_mask, primary)) return error;
        }
        // Any XObject used as an appearance stream gets the form tests whatever its /Subtype, an
        // image or one with no /Subtype included.
        if ((kind == "Form" && (primary || use.used_as_mask)) || use.used_as_appearance) {
            if (auto error = examine_form(*dictionary)) return error;
        }
        if (kind == "PS" && (primary || use.used_as_mask))
            record(summary_.xobject_postscript, rules::xobject_postscript.message);
        return std::nullopt;
    }

private:
    void record(std::vector<RuleFailure>& list, std::string_view message) {
        list.push_back({std::string(message), id_, page_});
    }

    std::optional<PdfError> examine_jpeg2000(const pdf_reader::Object& object,
                                             const pdf_reader::Dictionary& dictionary) {
        const pdf_reader::Object* filter = dictionary.find("Filter");
        const pdf_reader::Stream* stream = object.as_stream();
        // A missing /Filter, one naming no JPXDecode, or an object that is not a stream skips the
        // JPEG 2000 reading; /Filter itself is looked up directly, not resolved.
        if (filter == nullptr || !names_jpx_decode(*filter) || stream == nullptr) return std::nullopt;
        auto facts = read_image_jpeg2000(document_, *stream, limits_);
        if (!facts) return std::move(facts).error();
        record_jpeg2000_findings(facts.value(), id_, page_, summary_);
        return std::nullopt;
    }

    // mask_test runs the one-bit check for mask uses and component_test the depth checks for
    // primary uses, so an image used both ways gets both. /OPI and /Alternates are recorded on
    // presence alone, whatever their value.
    std::optional<PdfError> examine_image(const pdf_reader::Dictionary& image, bool mask_test, bool component_test) {
        if (contains_key(image, "OPI")) record(summary_.image_opi, wording(rules::xobject_opi.message, 0));
        if (contains_key(image, "Alternates"))
            record(summary_.image_alternates, rules::image_alternates.message);
        if (contains_key(image, "Interpolate")) {
            auto interpolate = resolved_bool(document_, image, "Interpolate", depth_);
            if (!interpolate) return std::move(interpolate).error();
            if (interpolate.value() != false)
                record(summary_.image_interpolate, wording(content_rules::inline_image_interpolate.message, 1));
        }
        auto bpc = resolved_integer(document_, image, "BitsPerComponent", depth_);
        if (!bpc) return std::move(bpc).error();
        // Without /BitsPerComponent neither depth test runs, though the /OPI, /Alternates and
        // /Interpolate findings above still stand.
        if (!bpc.value()) return std::nullopt;
        const std::int64_t value = *bpc.value();
        if (mask_test && value != 1)
            record(summary_.image_mask_bpc, filled(rules::image_mask_bpc.message, {std::to_string(value)}));
        const pdf_reader::Object* image_mask = image.find("ImageMask");
        // /ImageMask is read as it stands, not resolved; a true image mask is left to the mask
        // test and skips the component-depth lists.
        const bool is_image_mask = image_mask != nullptr && image_mask->as_boolean() == true;
        if (!component_test || is_image_mask) return std::nullopt;
        const std::string message = filled(rules::image_bpc.message, {std::to_string(value)});
        // Example: 16 fails only the first set and lands in image_bpc_pdfa1; 12 lands in both
        // lists; 8 in neither. Validation later picks one list by profile.
        const bool pdfa1_depth = value == 1 || value == 2 || value == 4 || value == 8;
        if (!pdfa1_depth) record(summary_.image_bpc_pdfa1, message);
        if (!pdfa1_depth && value != 16) record(summary_.image_bpc_pdfa2, message);
        return std::nullopt;
    }

    std::optional<PdfError> examine_form(const pdf_reader::Dictionary& form) {
        auto subtype2 = resolved_name(document_, form, "Subtype2", depth_);
        if (!subtype2) return std::move(subtype2).error();
        // /PS counts only when it resolves to a stream. Both entries are resolved before anything
        // is recorded, so a resolution error records nothing for this form.
        auto postscript = resolve_optional(document_, form.get("PS"), depth_);
        if (!postscript) return std::move(postscript).error();
        const bool postscript_mark =
            subtype2.value() == "PS" || (postscript.value() && postscript.value()->is_stream());
        if (contains_key(form, "OPI")) record(summary_.form_opi, wording(rules::xobject_opi.message, 1));
        if (postscript_mark) record(summary_.form_postscript, wording(rules::form_postscript.message, 0));
        if (contains_key(form, "Ref")) record(summary_.form_reference, rules::form_reference.message);
        return std::nullopt;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    std::size_t depth_;
    XObjectSummary& summary_;
    std::optional<PdfObjectId> id_;    // of the XObject examined
    std::optional<std::size_t> page_;  // where content first reached it
};

}  // namespace

Result<XObjectSummary, PdfError> inspect(const pdf_reader::Document& document,
                                         const ContentExecutionSummary& content, const SafetyLimits& limits) {
    XObjectSummary summary;
    XObjectExamination examination(document, limits, summary);
    // All examinations share one summary, so findings keep the order of content.xobjects. The
    // first error discards the partial summary and is returned instead.
    for (const auto& [key, use] : content.xobjects) {
        if (auto error = examination.examine(use)) return std::move(*error);
    }
    return summary;
}

}  // namespace zezav_ivoridovid::xobject
