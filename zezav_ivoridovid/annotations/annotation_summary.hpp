#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// What the annotation walk found, one list per finding, each in visiting order (pages in order,
// annotations in /Annots order). Every message but the /Tabs one starts with the annotation's label.
struct AnnotationSummary {
    std::vector<RuleFailure> pages_without_tabs;          // a page with annotations lacks /Tabs /S
    std::vector<RuleFailure> pdfa1_subtype;               // /Subtype outside the PDF/A-1 set
    std::vector<RuleFailure> pdfa2_subtype;               // /Subtype outside the PDF/A-2/3 set
    std::vector<RuleFailure> pdfa4_subtype;               // /Subtype outside the PDF/A-4 set
    std::vector<RuleFailure> pdfa4e_subtype;              // outside the PDF/A-4 set and not 3D or RichMedia
    std::vector<RuleFailure> pdfa4f_subtype;              // outside the PDF/A-4 set and not FileAttachment
    std::vector<RuleFailure> three_d_formats;             // a 3D stream neither U3D nor PRC
    std::vector<RuleFailure> opacity;                     // /CA other than 1
    std::vector<RuleFailure> pdfa1_flags;                 // /F missing, or not print-only
    std::vector<RuleFailure> pdfa2_flags;                 // /F present but not print-only
    std::vector<RuleFailure> flags_missing;               // /F missing (not for Popup)
    std::vector<RuleFailure> appearance_missing;          // no /AP where one is needed
    std::vector<RuleFailure> color_arrays;                // /C or /IC
    std::vector<RuleFailure> appearance_entries;          // /AP with more than /N
    std::vector<RuleFailure> pdfa1_button_appearance;     // as below, but a push button's stream passes
    std::vector<RuleFailure> pdfa2_button_appearance;     // button normal appearance not a state dictionary
    std::vector<RuleFailure> normal_appearance;           // normal appearance not a stream
    std::vector<RuleFailure> not_tagged_annot;            // not within an Annot structure element
    std::vector<RuleFailure> link_not_tagged_link;        // Link not within a Link structure element
    std::vector<RuleFailure> link_without_contents;       // Link without /Contents
    std::vector<RuleFailure> without_contents_or_alt;     // neither /Contents nor the element's /Alt
    std::vector<RuleFailure> visible_trap_net;            // a visible TrapNet
    std::vector<RuleFailure> printer_mark_in_structure;   // a visible PrinterMark in logical structure
    std::vector<RuleFailure> contents_without_language;   // /Contents without a language
};

}  // namespace zezav_ivoridovid
