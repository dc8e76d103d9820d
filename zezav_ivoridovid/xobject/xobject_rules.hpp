/*
 * Declares the XObject group's rows as constant Rule values, and the two functions that aggregate
 * XObjectSummary lists into them. Each Rule pairs an id, a category and a profile set with a
 * message, a note on when its wordings apply, the ISO clauses and guidance text. The table gathers
 * every row, and area ties that table to this header.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The image, form, PostScript and JPEG 2000 XObject rules. Every row aggregates its findings: the
// first finding's message, the object only when all findings name the same one. The image
// interpolation findings are reported through the inline-image row of the content rules, which
// shares their id.
namespace xobject_rules {
using enum FailureCategory;
using namespace profile_sets;
// The message holds two wordings split by " | ": inspection records image /OPI with the first and
// form /OPI with the second. Form findings reach this row only for the pdfa1 profile set;
// otherwise validate_xobjects routes them to form_postscript.
inline constexpr Rule xobject_opi{"PDFA1B-XOBJECT-OPI-001", Conformance, pdfa1_to_4,
                                  "image dictionary contains /OPI | Form dictionary contains /OPI",
                                  "forms only under PDF/A-1, where forms and images may each report once",
                                  "ISO 19005-1 6.2.4; ISO 19005-2 6.2.8.1; ISO 19005-3 6.2.8.1; ISO 19005-4 6.2.7.1",
                                  "An image, or under PDF/A-1 a form, may not carry /OPI, which links to a "
                                  "high-resolution version kept outside the file for prepress. The file must show the "
                                  "same thing on its own. Remove the /OPI entries, replacing low-resolution "
                                  "placeholders with the final images."};
// Its second wording is the same text as xobject_opi's second, so form /OPI findings read alike
// when moved to this row. A form is marked for /Subtype2 /PS, or for a /PS entry that resolves to
// a stream.
inline constexpr Rule form_postscript{"PDFA1B-FORM-POSTSCRIPT-001", Conformance, pdfa1_to_4,
                                      "Form dictionary contains /PS or /Subtype2 /PS | Form dictionary contains /OPI",
                                      "the second wording under PDF/A-2 and PDF/A-3 only",
                                      "ISO 19005-1 6.2.5; ISO 19005-2 6.2.9; ISO 19005-3 6.2.9; ISO 19005-4 6.2.8.1",
                                      "A form XObject may not carry /PS or /Subtype2 /PS (PostScript for printing), "
                                      "nor, under PDF/A-2 and PDF/A-3, /OPI. Such code is run only by some devices, so "
                                      "the printed page could differ from the screen. Remove these entries."};
// Recorded for any examined image dictionary that has the key, whatever its value.
inline constexpr Rule image_alternates{"PDFA1B-IMAGE-ALTERNATES-001", Conformance, pdfa1_to_4,
                                       "image dictionary contains /Alternates", {},
                                       "ISO 19005-1 6.2.4; ISO 19005-2 6.2.8.1; ISO 19005-3 6.2.8.1; "
                                       "ISO 19005-4 6.2.7.1",
                                       "An image may not have /Alternates, other versions of itself for other uses, "
                                       "since readers could show any of them. Keep one version of each image and "
                                       "remove the /Alternates entry."};
// {bpc} is filled with the value found. Inspection keeps two lists, and validate_xobjects reports
// the first under the pdfa1 set and the second otherwise. For example, 16 fails only under the
// pdfa1 set, while 12 fails under both.
inline constexpr Rule image_bpc{"PDFA1B-IMAGE-BPC-001", Conformance, pdfa1_to_4,
                                "image dictionary has /BitsPerComponent {bpc}",
                                "1, 2, 4 and 8 allowed under PDF/A-1, and 16 under PDF/A-2 and PDF/A-3",
                                "ISO 19005-1 6.2.4; ISO 19005-2 6.2.8.1; ISO 19005-3 6.2.8.1; ISO 19005-4 6.2.7.1",
                                "An image's /BitsPerComponent must be 1, 2, 4 or 8, or also 16 under PDF/A-2 and "
                                "PDF/A-3, the depths that readers must support. Re-save the image at a supported bit "
                                "depth."};
// Checked for every image used as a mask, with or without /ImageMask, whenever /BitsPerComponent
// is present. A value of 8, say, is recorded with {bpc} filled as 8.
inline constexpr Rule image_mask_bpc{"PDFA1B-IMAGE-MASK-BPC-001", Conformance, pdfa1_to_4,
                                     "image mask dictionary has /BitsPerComponent {bpc}", {},
                                     "ISO 19005-1 6.2.4; ISO 19005-2 6.2.8.1; ISO 19005-3 6.2.8.1; ISO 19005-4 6.2.7.1",
                                     "An image mask (/ImageMask true) is a one-bit stencil, so its /BitsPerComponent, "
                                     "where given, must be 1. Correct the entry to 1 or omit it."};
// The same form_reference list also feeds pdfua_form_reference below.
inline constexpr Rule form_reference{"PDFA1B-FORM-REFERENCE-001", Conformance, pdfa1_to_4,
                                     "Form dictionary contains /Ref", {},
                                     "ISO 19005-1 6.2.6; ISO 19005-2 6.2.9; ISO 19005-3 6.2.9; ISO 19005-4 6.2.8.1",
                                     "A reference XObject (a form with /Ref) imports a page from another file. A PDF/A "
                                     "file must be self-contained, so such references are not allowed. Import the "
                                     "referenced page into the file itself, or remove /Ref so that the form's own "
                                     "content is used."};
// Recorded for /Subtype /PS XObjects reached from content, as alternates, as soft masks or as
// masks. An appearance use alone does not record it.
inline constexpr Rule xobject_postscript{"PDFA1B-XOBJECT-POSTSCRIPT-001", Conformance, pdfa1_to_4,
                                         "XObject has /Subtype /PS", {},
                                         "ISO 19005-1 6.2.7; ISO 19005-2 6.2.9; ISO 19005-3 6.2.9; ISO 19005-4 6.2.8",
                                         "PostScript XObjects (/Subtype /PS) hold printer code that a reader does not "
                                         "run, so the printed page could differ from the screen. Remove them; the same "
                                         "marks can be drawn with ordinary content."};
// The JPEG 2000 rows take findings that record_jpeg2000_findings appends for primary image uses
// whose /Filter names JPXDecode. {n} in this message is a placeholder for the count. These rows
// use a profile set different from the rows above.
inline constexpr Rule jpeg2000_channels{"PDFA1B-JPEG2000-CHANNELS-001", Conformance, pdfa2_to_4,
                                        "has {n} colour channels", {},
                                        "ISO 19005-2 6.2.8.3; ISO 19005-3 6.2.8.3; ISO 19005-4 6.2.7.3",
                                        "A JPEG 2000 image (/JPXDecode) must have 1, 3 or 4 colour channels, the "
                                        "counts that match gray, RGB-like and CMYK colour. Re-encode the image with a "
                                        "standard number of channels."};
// The message has no placeholder, so every finding here reads alike.
inline constexpr Rule jpeg2000_color_specs{"PDFA1B-JPEG2000-COLOR-SPECS-001", Conformance, pdfa2_to_4,
                                           "has an invalid number of APPROX=1 colour specifications", {},
                                           "ISO 19005-2 6.2.8.3; ISO 19005-3 6.2.8.3; ISO 19005-4 6.2.7.3",
                                           "When a JPEG 2000 image carries several colour specifications, exactly one "
                                           "of them must have an APPROX (approximation) value of 1, so readers agree "
                                           "on which to use. Re-encode the image with a single best colour "
                                           "specification."};
inline constexpr Rule jpeg2000_color_method{"PDFA1B-JPEG2000-COLOR-METHOD-001", Conformance, pdfa2_to_4,
                                            "has an invalid JPEG2000 colour method", {},
                                            "ISO 19005-2 6.2.8.3; ISO 19005-3 6.2.8.3; ISO 19005-4 6.2.7.3",
                                            "The colour specification of a JPEG 2000 image must use method 1 "
                                            "(enumerated), 2 (restricted ICC) or 3 (any ICC); readers cannot interpret "
                                            "other methods. Re-encode the image with an enumerated colour space or a "
                                            "standard ICC profile."};
// Like the other JPEG 2000 rows, this one is fed by the XObjectSummary list of the same name.
inline constexpr Rule jpeg2000_color_space{"PDFA1B-JPEG2000-COLOR-SPACE-001", Conformance, pdfa2_to_4,
                                           "uses enumerated colour space 19 (CIEJab)", {},
                                           "ISO 19005-2 6.2.8.3; ISO 19005-3 6.2.8.3; ISO 19005-4 6.2.7.3",
                                           "A JPEG 2000 image may not use the enumerated CIEJab colour space (value "
                                           "19), which readers need not support. Re-encode the image in an RGB, gray "
                                           "or CMYK colour space."};
inline constexpr Rule jpeg2000_bit_depth{"PDFA1B-JPEG2000-BIT-DEPTH-001", Conformance, pdfa2_to_4,
                                         "has an invalid or inconsistent bit depth", {},
                                         "ISO 19005-2 6.2.8.3; ISO 19005-3 6.2.8.3; ISO 19005-4 6.2.7.3",
                                         "The bit depth of a JPEG 2000 image must be between 1 and 38 bits and the "
                                         "same for all colour channels, so that a reader can decode it. Re-encode the "
                                         "image with one bit depth for all channels."};
// Takes the same /Ref findings as form_reference, under its own profile set and guidance.
inline constexpr Rule pdfua_form_reference{"PDFUA1-FORM-REFERENCE-001", Conformance, pdfua1,
                                           "Form dictionary contains /Ref", {},
                                           "ISO 14289-1 7.20",
                                           "A reference XObject (a form with /Ref) imports a page from another file, "
                                           "whose content cannot be tagged within this document. Import the referenced "
                                           "page into the file itself, or remove /Ref so that the form's own content "
                                           "is used."};

// Lists each of the thirteen rows defined above, pdfua_form_reference last.
inline constexpr const Rule* table[] = {
    &xobject_opi,          &form_postscript,       &image_alternates,     &image_bpc,
    &image_mask_bpc,       &form_reference,        &xobject_postscript,   &jpeg2000_channels,
    &jpeg2000_color_specs, &jpeg2000_color_method, &jpeg2000_color_space, &jpeg2000_bit_depth,
    &pdfua_form_reference,
};
// __FILE__ names this header as the area's source, alongside the table.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace xobject_rules

// The PDF/A XObject group.
void validate_xobjects(const RuleInputs& inputs, Failures& failures);
// PDF/UA: reference XObjects, among the annotation rules of the last group.
void validate_pdfua_form_reference(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
