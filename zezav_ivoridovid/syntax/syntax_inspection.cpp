/*
 * Adapts the loaded reader document to the object-table view and runs the raw syntax scan over the
 * same bytes.
 */
#include "zezav_ivoridovid/syntax/syntax_inspection.hpp"

#include "zezav_ivoridovid/syntax/reader_object_table.hpp"
#include "zezav_ivoridovid/syntax/syntax_scan.hpp"

namespace zezav_ivoridovid {

Result<SyntaxSummary, PdfError> inspect(std::string_view bytes, const pdf_reader::Document& document,
                                        const SafetyLimits& limits) {
    return scan_syntax(bytes, ReaderObjectTable(document), limits);
}

}  // namespace zezav_ivoridovid
