/*
 * Reads DeviceN colour-space arrays and turns them into findings. devicen_facts resolves element
 * 1, the colorant names, and counts them. It also checks each spot colorant against the /Colorants
 * dictionary of element 4, the attributes. record_devicen then compares the count with the PDF/A-1
 * and PDF/A-2 limits and records missing colorants. Findings collect in DeviceNFindings, which
 * sort_and_deduplicate orders once gathering is done; only resolution errors stop the work.
 */
#include "zezav_ivoridovid/icc_based/devicen.hpp"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "zezav_ivoridovid/icc_based/color_space_rules.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::icc_based {
namespace {

// A DeviceN space with more components than these fails under PDF/A-1 and PDF/A-2 respectively.
constexpr std::size_t pdfa1_component_limit = 8;
constexpr std::size_t pdfa2_component_limit = 32;

Result<std::optional<pdf_reader::Object>, PdfError> resolved_element(const pdf_reader::Document& document,
                                                                    const pdf_reader::Array& array, std::size_t index,
                                                                    std::size_t depth) {
    // A missing element gives an empty result, not an error, so short arrays simply yield nothing
    // to judge.
    if (index >= array.size()) return std::optional<pdf_reader::Object>();
    return resolve_optional(document, array[index], depth);
}

// The keys of the attributes dictionary's /Colorants, when the array has one.
Result<std::optional<std::set<std::string_view>>, PdfError> colorant_keys(const pdf_reader::Document& document,
                                                                         const pdf_reader::Array& array,
                                                                         pdf_reader::Object& attributes_holder,
                                                                         pdf_reader::Object& colorants_holder,
                                                                         std::size_t depth) {
    // The returned views point into colorants_holder's keys, so the caller must keep both holders
    // alive while it uses the set. Empty means there is no attributes dictionary or no /Colorants
    // dictionary; a present but empty /Colorants gives an empty set.
    std::optional<std::set<std::string_view>> keys;
    // Element 4 is the attributes dictionary; an array of four elements has none.
    if (array.size() < 5) return keys;
    auto attributes = resolved_element(document, array, 4, depth);
    if (!attributes) return std::move(attributes).error();
    if (!attributes.value() || !attributes.value()->is_dictionary()) return keys;
    attributes_holder = std::move(*attributes.value());
    auto colorants = resolve_optional(document, attributes_holder.as_dictionary()->get("Colorants"), depth);
    if (!colorants) return std::move(colorants).error();
    if (!colorants.value() || !colorants.value()->is_dictionary()) return keys;
    colorants_holder = std::move(*colorants.value());
    keys.emplace();
    for (const auto& [key, value] : *colorants_holder.as_dictionary()) keys->insert(key);
    return keys;
}

// Every colorant is a process colorant or has a /Colorants entry; true when element 1 is not an
// array of names to judge.
Result<bool, PdfError> colorants_present(const pdf_reader::Document& document, const pdf_reader::Array& array,
                                         const pdf_reader::Array& names, std::size_t depth) {
    pdf_reader::Object attributes;
    pdf_reader::Object colorants;
    auto keys = colorant_keys(document, array, attributes, colorants, depth);
    if (!keys) return std::move(keys).error();
    for (const pdf_reader::Object& element : names) {
        const std::string* name = element.as_name();
        // One element that is not a name fails the whole array.
        if (name == nullptr) return false;
        if (is_process_colorant(*name)) continue;
        // Without /Colorants every spot colorant fails. For example, [/Cyan /Spot1] passes only
        // when /Colorants has a /Spot1 key.
        if (!keys.value() || !keys.value()->contains(*name)) return false;
    }
    return true;
}

}  // namespace

bool is_process_colorant(std::string_view name) {
    return name == "Cyan" || name == "Magenta" || name == "Yellow" || name == "Black";
}

void DeviceNFindings::sort_and_deduplicate() {
    const auto order = [](const RuleFailure& a, const RuleFailure& b) {
        // object_id is optional, so entries without an owner sort first; the sort puts equal
        // entries next to each other so that unique can drop them.
        return std::tie(a.object_id, a.message) < std::tie(b.object_id, b.message);
    };
    for (std::vector<RuleFailure>* list : {&components_pdfa1, &components_pdfa2, &colorants}) {
        std::sort(list->begin(), list->end(), order);
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
}

Result<DeviceNFacts, PdfError> devicen_facts(const pdf_reader::Document& document, const pdf_reader::Array& array,
                                             std::size_t depth) {
    auto names = resolved_element(document, array, 1, depth);
    if (!names) return std::move(names).error();
    DeviceNFacts facts;
    const pdf_reader::Array* colorant_names = names.value() ? names.value()->as_array() : nullptr;
    // If element 1 is not an array, components stays 0 and colorants_present stays true, so
    // record_devicen adds nothing.
    if (colorant_names == nullptr) return facts;
    facts.components = colorant_names->size();
    auto present = colorants_present(document, array, *colorant_names, depth);
    if (!present) return std::move(present).error();
    facts.colorants_present = present.value();
    return facts;
}

void record_devicen(const DeviceNFacts& facts, std::optional<std::string_view> location,
                    std::optional<PdfObjectId> owner, std::optional<std::size_t> page, DeviceNFindings& findings) {
    // Ten components go into components_pdfa1 only, while forty go into both lists, with the copy
    // to components_pdfa2 made before the move.
    if (facts.components > pdfa1_component_limit) {
        // Without a location the message says "an object".
        RuleFailure finding{filled(color_space_rules::devicen_components.message,
                                   {location.value_or("an object"), std::to_string(facts.components)}),
                            owner, page};
        if (facts.components > pdfa2_component_limit) findings.components_pdfa2.push_back(finding);
        findings.components_pdfa1.push_back(std::move(finding));
    }
    if (!facts.colorants_present) {
        const std::string_view pattern = color_space_rules::devicen_colorants.message;
        // Alternative 0 names the location; alternative 1 takes no values.
        findings.colorants.push_back(
            RuleFailure{location ? filled(pattern, 0, {*location}) : filled(pattern, 1, {}), owner, page});
    }
}

}  // namespace zezav_ivoridovid::icc_based
