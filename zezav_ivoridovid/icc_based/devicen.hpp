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

// What the tests read from one array whose first element is the name DeviceN.
struct DeviceNFacts {
    std::size_t components = 0;     // the length of element 1 when it resolves to an array, else 0
    bool colorants_present = true;  // every colorant is a process colorant or a key of /Colorants
};

// Reads the facts of one DeviceN array. Only the depth error is returned.
Result<DeviceNFacts, PdfError> devicen_facts(const pdf_reader::Document& document, const pdf_reader::Array& array,
                                             std::size_t depth);

// Adds the findings of one DeviceN array with these facts, naming where (and on which page)
// content selects it, or neither for an array found by walking the document's objects.
void record_devicen(const DeviceNFacts& facts, std::optional<std::string_view> location,
                    std::optional<PdfObjectId> owner, std::optional<std::size_t> page, DeviceNFindings& findings);

}  // namespace zezav_ivoridovid::icc_based
