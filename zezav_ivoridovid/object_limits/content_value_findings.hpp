#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/object/object.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"

namespace zezav_ivoridovid {

// The implementation limits of content operands. Operands are measured as the content parser
// reads them, before their operator is known; the findings wait here until the operator names
// their location, or are dropped with operands that no operator takes.
class ContentOperandLimits {
public:
    // One scalar operand or array element or dictionary value: integers outside 32 bits, strings
    // beyond 32,767 and 65,535 bytes.
    void measure(const pdf_reader::Object& scalar);
    // One real, read as `value` from the text `written`: beyond 32,767 (and infinities), beyond
    // 3.403 x 10^38, and nonzero below 1.175 x 10^-38; or an integer too large for 64 bits.
    void measure_real(float value, std::string_view written);

    // Hands the waiting findings to the summary as "{location_and_operator} contains ..." findings.
    void flush(std::string_view location_and_operator, std::optional<PdfObjectId> stream_id,
               ContentExecutionSummary& summary);
    void clear();
    bool empty() const {
        return integers_.empty() && reals_.empty() && reals_pdfa2_.empty() && reals_below_minimum_.empty() &&
               strings_pdfa2_.empty();
    }

private:
    // The offending values as messages show them, kept under the same bound as the summary's lists.
    std::vector<std::string> integers_;
    std::vector<std::string> reals_;
    std::vector<std::string> reals_pdfa2_;
    std::vector<std::string> reals_below_minimum_;
    std::vector<std::string> strings_pdfa1_;
    std::vector<std::string> strings_pdfa2_;
};

// The shortest decimal text that reads back as the same 32-bit value, without exponent; "inf",
// "-inf" and "NaN" for the values that are not finite.
std::string shortest_float_text(float value);

// The content-stream scan of `bytes` when they are balanced, with its findings recorded: literal
// strings longer than 32,767 and 65,535 bytes, and hexadecimal strings with an odd number of
// digits or a byte that is not a hexadecimal digit. Nothing when the bytes are not balanced.
bool scan_balanced_content_syntax(std::string_view bytes, std::string_view location,
                                  std::optional<PdfObjectId> stream_id, ContentExecutionSummary& summary);

}  // namespace zezav_ivoridovid
