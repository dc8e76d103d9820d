/*
 * Turns the XObject summary into failures, choosing some lists by profile and aggregating each
 * list into its rule's row.
 */
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

#include "zezav_ivoridovid/content/content_rules.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = xobject_rules;

}  // namespace

void validate_xobjects(const RuleInputs& in, Failures& failures) {
    const XObjectSummary& found = in.inspections.xobjects;
    // The pdfa1 profile set decides both how form /OPI is reported and which bit-depth list
    // applies below.
    const bool pdfa1 = profile_sets::pdfa1.contains(in.profile);
    // PDF/A-1 reports forms with /OPI as OPI; the later profiles count them as PostScript forms.
    if (pdfa1) {
        failures.aggregate(rules::xobject_opi, found.form_opi);
        failures.aggregate(rules::form_postscript, found.form_postscript);
    } else {
        // Outside the pdfa1 set, form /OPI findings join the PostScript row. They were recorded
        // with xobject_opi's form wording, which is the same text as form_postscript's second
        // wording.
        failures.aggregate(rules::form_postscript, concatenated(found.form_opi, found.form_postscript));
    }
    failures.aggregate(rules::image_alternates, found.image_alternates);
    failures.aggregate(rules::xobject_opi, found.image_opi);
    failures.aggregate(content_rules::inline_image_interpolate, found.image_interpolate);
    // A 16-bit image sits only in image_bpc_pdfa1, so it is reported only for profiles in the
    // pdfa1 set.
    failures.aggregate(rules::image_bpc, pdfa1 ? found.image_bpc_pdfa1 : found.image_bpc_pdfa2);
    failures.aggregate(rules::image_mask_bpc, found.image_mask_bpc);
    failures.aggregate(rules::form_reference, found.form_reference);
    failures.aggregate(rules::xobject_postscript, found.xobject_postscript);
    failures.aggregate(rules::jpeg2000_channels, found.jpeg2000_channels);
    failures.aggregate(rules::jpeg2000_color_specs, found.jpeg2000_color_specs);
    failures.aggregate(rules::jpeg2000_color_method, found.jpeg2000_color_method);
    failures.aggregate(rules::jpeg2000_color_space, found.jpeg2000_color_space);
    failures.aggregate(rules::jpeg2000_bit_depth, found.jpeg2000_bit_depth);
}

void validate_pdfua_form_reference(const RuleInputs& in, Failures& failures) {
    // Reads the same form_reference list as the PDF/A row, so one form with /Ref can feed both
    // rows.
    failures.aggregate(rules::pdfua_form_reference, in.inspections.xobjects.form_reference);
}

}  // namespace zezav_ivoridovid
