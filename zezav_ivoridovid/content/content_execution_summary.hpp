#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pdf_reader/object/object.hpp"
#include "zezav_ivoridovid/object_resolution/resource_key.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Location texts ("labels") name where something was met in content, by path:
//   "page {n}"                                   page content, n from 1
//   "page {n}/annotation {i}/appearance /{N|R|D}" an annotation appearance, i from 0 in /Annots order,
//                                                followed by "/{state}" for an appearance-state entry
//   "{location}/XObject /{name}"                 a form or image drawn with Do
//   "{location}/Pattern /{name}"                 a pattern selected with SCN or scn
//   "{location}/Shading /{name}"                 a shading painted with sh
//   "{location}/CharProc /{name}"                a Type 3 glyph procedure
//   "{location}/inline image"                    an inline image
//   "{location}/Mask", "/SMask", "/Alternate {i}" the masks and alternates of an image
//   "{location}/{operator}"                      an operand or colour space of one operator
//   "{location}/{DeviceRGB|DefaultRGB|...}"      the space a device colour operator selects
//   "{location}/Group"                           a form's transparency group colour space

// A colour space some content selected: the object after its name was looked up in the resources
// and references were followed, and where it was selected.
struct SelectedColorSpace {
    pdf_reader::Object space;
    std::string label;
    std::optional<std::size_t> page = std::nullopt;  // whose content selected it, from 1
};

// Where content met something: the location text and the page.
struct LabelOnPage {
    std::string label;
    std::optional<std::size_t> page = std::nullopt;  // from 1
};

// An ExtGState dictionary selected with gs; one per distinct key, in first-use order.
struct ExtGStateUse {
    pdf_reader::Dictionary dictionary;
    ResourceKey key;  // the object id, or "{location}/ExtGState /{name}" for a direct dictionary
    std::optional<std::size_t> page = std::nullopt;  // whose content selected it first, from 1
};

namespace content_support {

// The font a Tf operator selected.
struct SelectedFont {
    pdf_reader::Object font;  // the resource entry: a reference or a direct dictionary
    std::string label;        // "font object {number} {generation}" or "direct font /{name} in {location}"
    ResourceKey key;          // the object id, or "{location}/Font /{name}" for a direct dictionary
};

// What one text-showing operator (Tj, TJ, ', ") showed. Consecutive operators of one font that
// share the marked-content context below are kept as one run, their bytes concatenated.
struct FontTextRun {
    bool has_mcid = false;
    std::int64_t mcid = 0;                // the innermost enclosing marked content with an /MCID
    std::string bytes;                    // the string bytes shown, in operand order
    std::optional<PdfObjectId> owner;     // the form being executed, else the page (when indirect)
    bool in_actual_text = false;          // some enclosing marked content has a string /ActualText

    bool same_context(const FontTextRun& other) const {
        return has_mcid == other.has_mcid && mcid == other.mcid && owner == other.owner &&
               in_actual_text == other.in_actual_text;
    }
};

// One font that content showed text with; one per distinct key, in first-use order.
struct FontUse {
    pdf_reader::Object font;  // the resource entry, unresolved
    std::string label;
    std::string shown_bytes;  // every byte shown while the rendering mode was not 3
    std::vector<FontTextRun> runs;  // every text-showing operator, whatever the rendering mode
    ResourceKey key;
    std::int64_t render_mode = 0;  // the rendering mode at the first use
    std::optional<std::size_t> page = std::nullopt;  // whose content used it first, from 1
};

}  // namespace content_support

// An XObject that content reached; one per distinct key. The object and key of the first use stay;
// later uses only set further flags.
struct XObjectUse {
    pdf_reader::Object object;  // as resolved, normally a stream
    ResourceKey key;            // the object id, else the XObject's location text
    std::optional<std::size_t> page = std::nullopt;  // whose content reached it first, from 1
    bool used_from_content = false;   // drawn with Do
    bool used_as_alternate = false;   // the /Image of an image's /Alternates entry
    bool used_as_mask = false;        // an image's /Mask stream
    bool used_as_soft_mask = false;   // an image's /SMask
    bool used_as_appearance = false;  // an annotation appearance stream
};

// A form XObject reached through a reference.
struct FormXObjectUse {
    std::uint64_t use_count = 0;  // every time it was reached, re-entries stopped as cycles included
    bool has_mcid = false;        // marked content with an /MCID ran while it was being executed
};

// Adds `uses` to a use count, which stays at its maximum once there: the uses of forms nested in
// forms drawn repeatedly multiply.
inline void add_uses(std::uint64_t& count, std::uint64_t uses) {
    count = uses > std::numeric_limits<std::uint64_t>::max() - count ? std::numeric_limits<std::uint64_t>::max()
                                                                     : count + uses;
}

// What executing every page, form, pattern, glyph procedure and annotation appearance recorded.
// Finding lists hold RuleFailures in encounter order, each with the object id of the content
// stream when it was reached through a reference. A list keeps its first 256 entries and after
// them only an entry that differs from the first while all kept ones are equal to it, which is
// all that aggregation (first message; object id only when every entry agrees) can tell apart.
struct ContentExecutionSummary {
    // Every colour space selected (cs/CS, device colour operators, inline images, shadings, image
    // /ColorSpace but not that of a soft mask, group /CS), in order; the same space at the same
    // label is kept once. A Default space of the resources stands in for a selected device space
    // and for a device base of an Indexed or Pattern space (not for a group's blending space).
    std::vector<SelectedColorSpace> color_spaces;
    std::vector<ExtGStateUse> extgstates;
    std::vector<content_support::FontUse> fonts;
    // "{location} reaches graphics-state nesting depth {depth}" for each q that makes 29 or more.
    std::vector<RuleFailure> graphics_state_nesting;

    // Operand limits: "{location}/{operator} contains integer value {v} outside the PDF/A range",
    // "... contains real value {v} outside the PDF/A-1 range" (and "... the PDF/A-2/3 range"),
    // "... contains real value {v} closer to zero than the PDF/A-2/3 minimum", "... contains a
    // string of {n} bytes" and, from the raw text, "{location} contains a literal string longer
    // than 65535 bytes" (pdfa1) / "... longer than 32767 bytes" (pdfa2).
    std::vector<RuleFailure> integer_range;
    std::vector<RuleFailure> real_range;
    std::vector<RuleFailure> real_range_pdfa2;
    std::vector<RuleFailure> real_minimum;
    std::vector<RuleFailure> string_length_pdfa1;
    std::vector<RuleFailure> string_length_pdfa2;
    // Marked-content property-list /Lang values refused by each language-tag grammar.
    std::vector<RuleFailure> lang_pdfa1;
    std::vector<RuleFailure> lang_pdfa2;
    std::vector<RuleFailure> lang_pdfua1;
    // Text and Span marked content without a language from marked content or the structure.
    std::vector<RuleFailure> text_without_lang;
    std::vector<RuleFailure> span_actual_text_without_lang;
    std::vector<RuleFailure> span_alt_without_lang;
    std::vector<RuleFailure> span_e_without_lang;
    std::vector<RuleFailure> artifact_in_tagged;
    std::vector<RuleFailure> tagged_in_artifact;
    std::vector<RuleFailure> untagged_content;
    // "{location} refers to resources inherited from its page: {names}".
    std::vector<RuleFailure> inherited_resources;
    // "{location} paints ICCBased CMYK with overprint mode {n} and enabled overprinting".
    std::vector<RuleFailure> icc_cmyk_overprint;

    // The label of the first inline image with that property.
    std::optional<std::string> lzw_inline_image;
    std::optional<std::string> non_pdfa2_inline_filter;
    std::optional<std::string> interpolated_inline_image;

    std::map<ResourceKey, XObjectUse> xobjects;
    std::map<PdfObjectId, FormXObjectUse> form_xobjects;
    // Name to the first label (and its page) that used it. Each map keeps its 4096 smallest names.
    std::map<std::string, LabelOnPage> nonstandard_rendering_intents;
    std::map<std::string, std::string> undefined_operators;
    std::set<std::size_t> pages_using_transparency;  // page numbers from 1

    bool content_hex_odd_length = false;
    bool content_hex_invalid_character = false;
    bool painted_with_initial_colour = false;  // a side painted before any colour was set
};

}  // namespace zezav_ivoridovid
