#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid::icc_based {

// Cyan, Magenta, Yellow and Black (None and All are not process colorants).
bool is_process_colorant(std::string_view name);

// The DeviceN findings lists, as they are built.
struct DeviceNFindings {
    std::vector<RuleFailure> components_pdfa1;  // more than 8 components
    std::vector<RuleFailure> components_pdfa2;  // more than 32 components
    std::vector<RuleFailure> colorants;         // a spot colorant missing from /Colorants

    // Each list sorted by object id (none first), then message, without repeats.
    void sort_and_deduplicate();
};

// How the findings about one DeviceN array read: `subject` starts the component message
// ("{subject} a DeviceN colour space with {n} components"), `colorants_message` is the whole
// colorant message.
struct DeviceNWording {
    std::string subject;
    std::string colorants_message;
};

// Tests one array whose first element is the name DeviceN: its component count (the length of
// element 1 when that resolves to an array, else 0) and whether every colorant it names is a
// process colorant or a key of the attributes' /Colorants. Only the depth error is returned.
std::optional<PdfError> inspect_devicen_array(const pdf_reader::Document& document, const pdf_reader::Array& array,
                                              const DeviceNWording& wording, std::optional<PdfObjectId> owner,
                                              std::size_t depth, DeviceNFindings& findings);

}  // namespace zezav_ivoridovid::icc_based
