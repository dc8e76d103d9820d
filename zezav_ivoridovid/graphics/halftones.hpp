#pragma once

#include <cstddef>
#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/graphics/graphics_summary.hpp"

namespace zezav_ivoridovid::graphics {

// The halftone of a used ExtGState (/HT as a dictionary or stream): its /HalftoneType (direct;
// other than 1 and 5), /HalftoneName, and the /TransferFunction entries of the halftone and,
// for type 5, of each component, as met on `page`. Only the depth error of a resolution is returned.
std::optional<PdfError> inspect_halftone(const pdf_reader::Document& document, const pdf_reader::Dictionary& halftone,
                                         std::optional<PdfObjectId> id, std::optional<std::size_t> page,
                                         std::size_t depth, GraphicsSummary& summary);

// The halftone entries of one indirect dictionary of the document, used or not: /HTP, then,
// when /HalftoneType is directly an integer, that type and /HalftoneName.
void scan_halftone_entries(const pdf_reader::Dictionary& dictionary, PdfObjectId id, GraphicsSummary& summary);

}  // namespace zezav_ivoridovid::graphics
