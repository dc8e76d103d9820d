#pragma once

#include <vector>

#include "zezav_ivoridovid/metadata/xmp_metadata.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// Exactly one pdfaid:part value, an XMP integer equal to the PDF/A profile's part number.
bool declares_single_matching_part(const XmpMetadata& xmp, ValidationProfile profile);

// Exactly one pdfaid:conformance value, the profile's letter (PDF/A-1b also accepts "A").
bool declares_single_matching_conformance(const XmpMetadata& xmp, ValidationProfile profile);

// The PDF/A part and conformance rules: run only for XMP carrying the PDF/A identification
// schema; each failure names the catalog's Metadata stream.
void require_single_declared_value(const PdfDocument& document, ValidationProfile profile,
                                   std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
