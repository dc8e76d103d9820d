/*
 * Defines the graphics rules as constexpr Rule values, each with an identifier, a category, a
 * profile set, a message template, a usually empty qualifying text, the clauses it rests on and an
 * explanation. It also gives the table and area listing them, and declares validate_graphics. The
 * inspection fills GraphicsSummary lists with messages built from these templates through filled,
 * and validate_graphics pairs each list with its rule.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The graphics-state, transparency and halftone rules; each reports its list's first message.
namespace graphics_rules {
using enum FailureCategory;
using namespace profile_sets;
// Fed by transfer_functions, which records any /TR in a used ExtGState by its presence alone.
inline constexpr Rule transfer_function{"PDFA1B-EXTGSTATE-TR-001", Conformance, pdfa1_to_4,
                                        "used ExtGState dictionary contains /TR", {},
                                        "ISO 19005-1 6.2.8; ISO 19005-2 6.2.5; ISO 19005-3 6.2.5; ISO 19005-4 6.2.5",
                                        "A transfer function (/TR in an ExtGState dictionary) changes colour values "
                                        "for one output device, so the page would look different from what its colour "
                                        "definitions say. PDF/A forbids it to keep colours device independent. Remove "
                                        "/TR; device-specific adjustments belong in the output device, not the "
                                        "document."};
// Recorded when /TR2 resolves to anything but the name Default, including to nothing.
inline constexpr Rule transfer_function_2{"PDFA1B-EXTGSTATE-TR2-001", Conformance, pdfa1_to_4,
                                          "used ExtGState dictionary has /TR2 other than /Default", {},
                                          "ISO 19005-1 6.2.8; ISO 19005-2 6.2.5; ISO 19005-3 6.2.5; ISO 19005-4 6.2.5",
                                          "/TR2 in an ExtGState dictionary sets a device-specific transfer function; "
                                          "only the value /Default, which keeps the device's own, is allowed. Any "
                                          "other value would change colours for one output device. Remove the entry or "
                                          "set it to /Default."};
// {label} becomes "content in " plus a place for intents set by the ri operator, "used ExtGState"
// for /RI, or "invoked image" for an image's /Intent; {name} is the intent, decoded from UTF-8
// lossily.
inline constexpr Rule rendering_intent{"PDFA1B-RENDERING-INTENT-001", Conformance, pdfa1_to_4,
                                       "{label} uses rendering intent /{name}", {},
                                       "ISO 19005-1 6.2.9; ISO 19005-2 6.2.6; ISO 19005-3 6.2.6; ISO 19005-4 6.2.5",
                                       "A rendering intent, set by /RI, /Intent or the ri operator, must be one of the "
                                       "four that PDF defines: /RelativeColorimetric, /AbsoluteColorimetric, "
                                       "/Perceptual or /Saturation. A reader cannot apply an unknown intent, so colour "
                                       "results would vary. Replace the value with one of the four, usually "
                                       "/RelativeColorimetric."};
// Applies to PDF/A-1 alone, like the other soft-mask, group and alpha rules, since later parts
// allow transparency.
inline constexpr Rule extgstate_soft_mask{"PDFA1B-EXTGSTATE-SMASK-001", Conformance, pdfa1,
                                          "used ExtGState dictionary has /SMask other than /None", {},
                                          "ISO 19005-1 6.4",
                                          "PDF/A-1 allows no transparency, and a soft mask (/SMask in an ExtGState "
                                          "dictionary other than /None) is a form of it. Flatten transparency when "
                                          "producing the file, or produce PDF/A-2 or later, which allows it."};
// An XObject fails by having /SMask at all, whatever its value, unlike the ExtGState rule above,
// which exempts /None.
inline constexpr Rule xobject_soft_mask{"PDFA1B-XOBJECT-SMASK-001", Conformance, pdfa1,
                                        "invoked XObject dictionary contains /SMask", {},
                                        "ISO 19005-1 6.4",
                                        "PDF/A-1 allows no transparency, and an image or form with /SMask is drawn "
                                        "through a soft mask. Flatten transparency when producing the file, or produce "
                                        "PDF/A-2 or later, which allows it."};
// The {} takes a label such as "page" or "invoked Form".
inline constexpr Rule transparency_group{"PDFA1B-TRANSPARENCY-GROUP-001", Conformance, pdfa1,
                                         "{} contains a transparency group", {},
                                         "ISO 19005-1 6.4",
                                         "PDF/A-1 allows no transparency: a page, form or other object may not carry a "
                                         "/Group dictionary with /S /Transparency. Flatten transparency when producing "
                                         "the file, or produce PDF/A-2 or later, which allows it."};
// The two alternatives split by " | " go with the PDF/A-1 list and the later-parts list, in that
// order; the inspection fills {name} in the alternative it selects by index.
inline constexpr Rule blend_mode{"PDFA1B-EXTGSTATE-BLEND-MODE-001", Conformance, pdfa1_to_4,
                                 "used ExtGState dictionary has /BM /{name} outside PDF/A-1's allowed set | used "
                                 "ExtGState dictionary has unsupported blend mode /{name}",
                                 "Normal and Compatible under PDF/A-1, the blend modes of PDF 1.7 otherwise",
                                 "ISO 19005-1 6.4; ISO 19005-2 6.2.10; ISO 19005-3 6.2.10; ISO 19005-4 6.2.9",
                                 "A blend mode (/BM in an ExtGState dictionary) must be one that the standard names: "
                                 "only /Normal or /Compatible under PDF/A-1, any blend mode of PDF 1.7 under PDF/A-2 "
                                 "and PDF/A-3. A reader cannot apply other modes, so the page would render "
                                 "differently. Use a standard blend mode, or flatten transparency for PDF/A-1."};
// {value} is the shortest float text of the alpha, such as 0.5; values within 0.000001 of 1 never
// get here.
inline constexpr Rule stroke_alpha{"PDFA1B-EXTGSTATE-STROKE-ALPHA-001", Conformance, pdfa1,
                                   "used ExtGState dictionary has stroke alpha {value} instead of 1", {},
                                   "ISO 19005-1 6.4",
                                   "PDF/A-1 allows no transparency, so the stroking opacity (/CA in an ExtGState "
                                   "dictionary) must be 1.0. Flatten transparency when producing the file, or produce "
                                   "PDF/A-2 or later, which allows it."};
inline constexpr Rule fill_alpha{"PDFA1B-EXTGSTATE-FILL-ALPHA-001", Conformance, pdfa1,
                                 "used ExtGState dictionary has fill alpha {value} instead of 1", {},
                                 "ISO 19005-1 6.4",
                                 "PDF/A-1 allows no transparency, so the fill opacity (/ca in an ExtGState dictionary) "
                                 "must be 1.0. Flatten transparency when producing the file, or produce PDF/A-2 or "
                                 "later, which allows it."};
// Applies from PDF/A-2 on and, as its qualifying text says, only without an output colour space;
// validate_graphics enforces that condition.
inline constexpr Rule transparency_group_space{
    "PDFA1B-TRANSPARENCY-GROUP-CS-001", Conformance, pdfa2_to_4,
    "page contains transparency without a /Group /CS blending colour space", "only without an output colour space",
    "ISO 19005-2 6.2.10; ISO 19005-3 6.2.10; ISO 19005-4 6.2.9",
    "When a file has no PDF/A output intent, a page that uses transparency must name the colour space in which it is "
    "blended, as /CS in its /Group dictionary; otherwise the result depends on the viewer. Add a PDF/A output intent, "
    "or a /Group with /S /Transparency and /CS to each such page."};
// This message also has two alternatives; the ExtGState inspection fills the first, about a used
// dictionary.
inline constexpr Rule halftone_phase{
    "PDFA1B-EXTGSTATE-HTP-001", Conformance, pdfa2_to_4,
    "a used ExtGState dictionary contains /HTP | an ExtGState dictionary contains /HTP", {},
    "ISO 19005-2 6.2.5; ISO 19005-3 6.2.5; ISO 19005-4 6.2.5",
    "/HTP in an ExtGState dictionary sets a device-specific halftone phase, which PDF/A does not allow. Remove the "
    "entry; halftoning belongs to the output device."};
// The message's {n} is where the offending /HalftoneType value goes.
inline constexpr Rule halftone_type{"PDFA1B-HALFTONE-TYPE-001", Conformance, pdfa2_to_4,
                                    "a halftone dictionary has /HalftoneType {n} instead of 1 or 5", {},
                                    "ISO 19005-2 6.2.5; ISO 19005-3 6.2.5; ISO 19005-4 6.2.5",
                                    "A halftone dictionary must have /HalftoneType 1 or 5; the threshold-array types "
                                    "6, 10 and 16 are device-specific screening data. Remove the halftone or replace "
                                    "it with a type 1 or type 5 halftone; most documents need none."};
inline constexpr Rule halftone_name{"PDFA1B-HALFTONE-NAME-001", Conformance, pdfa2_to_4,
                                    "a halftone dictionary contains /HalftoneName", {},
                                    "ISO 19005-2 6.2.5; ISO 19005-3 6.2.5; ISO 19005-4 6.2.5",
                                    "A halftone dictionary may not carry /HalftoneName, which names a screen that only "
                                    "some devices know. Remove the entry or the halftone; most documents need none."};
// The entry is allowed only in a type 5 halftone for a non-primary colorant and is required there,
// so both a present entry and a missing one can fail.
inline constexpr Rule halftone_transfer_function{"PDFA1B-HALFTONE-TRANSFER-FUNCTION-001", Conformance, pdfa2_to_4,
                                                 "a {} halftone has an invalid /TransferFunction entry", {},
                                                 "ISO 19005-2 6.2.5; ISO 19005-3 6.2.5; ISO 19005-4 6.2.5",
                                                 "A halftone may carry /TransferFunction only inside a type 5 halftone "
                                                 "and only for a colorant other than the primaries of the process "
                                                 "colour space; there it is required. Elsewhere it would change "
                                                 "colours for one device. Remove or add the entry accordingly, or "
                                                 "remove the halftone."};

// PDF/A-4 only, unlike the other halftone rules, which start at PDF/A-2; /HTO fails by presence
// alone.
inline constexpr Rule halftone_origin{
    "PDFA4-EXTGSTATE-HTO-001", Conformance, pdfa4, "a used ExtGState dictionary contains /HTO", {},
    "ISO 19005-4 6.2.5",
    "The halftone origin (/HTO) of PDF 2.0 moves the halftone screen per device, so PDF/A-4 forbids it in an "
    "extended graphics state. Remove the /HTO entry from the ExtGState dictionary."};

// Holds all fifteen rules; validate_graphics aggregates a list for each of the same fifteen, so a
// new rule must be added in both places.
inline constexpr const Rule* table[] = {
    &transfer_function, &transfer_function_2,      &rendering_intent, &extgstate_soft_mask, &xobject_soft_mask,
    &transparency_group, &blend_mode,              &stroke_alpha,     &fill_alpha,          &transparency_group_space,
    &halftone_phase, &halftone_origin, &halftone_type, &halftone_name, &halftone_transfer_function,
};
// __FILE__ ties the area to this header's path.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace graphics_rules

// PDF/A, in the graphics group before the content's rules.
void validate_graphics(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
