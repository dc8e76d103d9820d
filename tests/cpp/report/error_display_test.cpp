/*
 * Pins the display text of PdfError and ValidationError variants, and confirms that SafetyLimits
 * defaults hold for fields a designated initializer leaves unset.
 */
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

TEST(ErrorDisplay, PdfErrorTexts) {
    // Each case wraps one variant in a PdfError and pairs it with the exact expected text; numbers
    // print in plain decimal with no grouping.
    struct Case { PdfError error; std::string text; };
    // Parse, UnexpectedType, XmpTooLarge and IccTooLarge append their detail after a fixed prefix,
    // while the other size variants end with the limit in bytes; the UINT64_MAX case shows the
    // full 64-bit value and that a zero limit prints unchanged.
    const Case cases[] = {
        {{PdfError::InputTooLarge{314572800, 268435456}}, "input is 314572800 bytes, exceeding the 268435456-byte limit"},
        {{PdfError::Parse{"no xref"}}, "PDF parser rejected the input: no xref"},
        {{PdfError::TooManyObjects{7, 5}}, "PDF contains 7 objects, exceeding the 5-object limit"},
        {{PdfError::PdfA1ObjectLimit{8388608, 8388607}},
         "PDF contains 8388608 indirect objects, exceeding the PDF/A-1 limit of 8388607"},
        {{PdfError::ReferenceDepth{256}}, "reference chain exceeds the configured depth of 256"},
        {{PdfError::UnexpectedType{"Metadata is not a stream"}},
         "required object has an unexpected type: Metadata is not a stream"},
        {{PdfError::XmpTooLarge{"x"}}, "XMP metadata stream exceeds the decoded-size limit: x"},
        {{PdfError::IccTooLarge{"ICCBased profile: y"}},
         "ICC profile stream exceeds the decoded-size limit: ICCBased profile: y"},
        {{PdfError::ContentStreamTooLarge{10}}, "a content stream exceeds the decoded-size limit of 10 bytes"},
        {{PdfError::TotalContentTooLarge{11}}, "content streams exceed the total decoded-size limit of 11 bytes"},
        {{PdfError::FontProgramTooLarge{12}}, "embedded font program exceeds the decoded-size limit of 12 bytes"},
        {{PdfError::XfaTooLarge{13}}, "an XFA stream exceeds the decoded-size limit of 13 bytes"},
        {{PdfError::InputTooLarge{UINT64_MAX, 0}}, "input is 18446744073709551615 bytes, exceeding the 0-byte limit"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.display(), c.text);
}

TEST(ErrorDisplay, ValidationErrorTexts) {
    struct Case { ValidationError error; std::string text; };
    // A wrapped PdfError displays exactly as it would alone, with no added prefix;
    // ProfileNotImplemented names the profile in its display form, such as PDF/UA-2.
    const Case cases[] = {
        {{ValidationError::Io{"No such file or directory"}}, "could not read input: No such file or directory"},
        {{ValidationError::Pdf{{PdfError::ReferenceDepth{3}}}}, "reference chain exceeds the configured depth of 3"},
        {{ValidationError::NoDeclaredProfile{}},
         "document does not declare a PDF/A or PDF/UA validation profile, declare it with --profile"},
        {{ValidationError::InvalidDeclaration{"both PDF/A and PDF/UA identification schemas are present"}},
         "document has an invalid validation profile declaration: both PDF/A and PDF/UA identification schemas are "
         "present"},
        {{ValidationError::ProfileNotImplemented{ValidationProfile::PdfA4}}, "validation profile PDF/A-4 is not implemented yet"},
        {{ValidationError::ProfileNotImplemented{ValidationProfile::PdfUa2}},
         "validation profile PDF/UA-2 is not implemented yet"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.display(), c.text);
}

TEST(SafetyLimitsDefaults, UnsetFieldsKeepTheirDefaults) {
    const SafetyLimits defaults;
    // Positional order is max_input_size, max_decoded_stream_size, max_total_decoded_content_size,
    // max_object_count, max_reference_depth, max_xref_revisions.
    EXPECT_EQ(defaults, (SafetyLimits{268'435'456, 33'554'432, 268'435'456, 1'000'000, 256, 1024}));
    // Setting only max_object_count leaves the other five at their defaults.
    const SafetyLimits few_objects{.max_object_count = 5};
    EXPECT_EQ(few_objects, (SafetyLimits{268'435'456, 33'554'432, 268'435'456, 5, 256, 1024}));
}

}  // namespace
}  // namespace zezav_ivoridovid
