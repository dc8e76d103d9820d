/*
 * Judges the catalog's optional-content properties. inspect_optional_content resolves
 * /OCProperties and hands a dictionary result to a one-shot OptionalContentInspection. run first
 * gathers /D and the dictionaries of /Configs into one list, then records every reference inside
 * /OCGs as the group set. Only after that does it inspect each configuration, because the /Order
 * check compares against the complete group set. Names are remembered across configurations so
 * that duplicates are caught. A ReferenceDepth error stops the inspection, leaving earlier
 * findings in the summary.
 */
#include "zezav_ivoridovid/document_features/optional_content.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid::document_features {
namespace {

using Configuration = pdf_reader::Object;  // a dictionary

class OptionalContentInspection {
public:
    OptionalContentInspection(const pdf_reader::Document& document, const SafetyLimits& limits,
                              DocumentFeatureSummary& summary)
        : document_(document), limits_(limits), summary_(summary) {}

    std::optional<PdfError> run(const pdf_reader::Dictionary& properties) {
        std::vector<Configuration> configurations;
        auto default_configuration = resolved(properties.get("D"));
        if (!default_configuration) return std::move(default_configuration).error();
        // A /D that is missing or not a dictionary is skipped, so the first /Configs dictionary
        // then becomes configuration 0.
        if (is_dictionary(default_configuration.value())) configurations.push_back(*default_configuration.value());
        auto configs = resolved(properties.get("Configs"));
        if (!configs) return std::move(configs).error();
        if (const pdf_reader::Array* array = configs.value() ? configs.value()->as_array() : nullptr) {
            for (const pdf_reader::Object& element : *array) {
                auto configuration = resolved(element);
                if (!configuration) return std::move(configuration).error();
                if (is_dictionary(configuration.value())) configurations.push_back(*configuration.value());
            }
        }
        auto groups = resolved(properties.get("OCGs"));
        if (!groups) return std::move(groups).error();
        // Only references count, nested arrays included, so a group written directly into /OCGs is
        // never required in /Order.
        if (const pdf_reader::Array* array = groups.value() ? groups.value()->as_array() : nullptr)
            collect_object_references(*array, groups_);

        for (std::size_t i = 0; i < configurations.size(); ++i) {
            // Entries were pushed only when they were dictionaries, so as_dictionary is not null
            // here.
            if (auto error = inspect_configuration(*configurations[i].as_dictionary(), i)) return error;
        }
        return std::nullopt;
    }

private:
    std::optional<PdfError> inspect_configuration(const pdf_reader::Dictionary& configuration, std::size_t i) {
        const std::string label = "optional-content configuration " + std::to_string(i);
        auto name = resolved(configuration.get("Name"));
        if (!name) return std::move(name).error();
        const pdf_reader::PdfString* string = name.value() ? name.value()->as_string() : nullptr;
        // A /Name that is missing, not a string, or decodes to nothing counts as no name.
        const std::string text = string ? decode_utf8_lossy(string->bytes) : std::string();
        if (text.empty()) {
            summary_.oc_names.push_back({label + " has no nonempty /Name", std::nullopt});
        } else if (!names_.insert(text).second) {
            summary_.oc_duplicate_names.push_back({label + " duplicates /Name " + text, std::nullopt});
        }
        if (contains_key(configuration, "AS")) summary_.oc_as.push_back({label + " contains /AS", std::nullopt});

        auto order = resolved(configuration.get("Order"));
        if (!order) return std::move(order).error();
        // When /Order is missing or not an array, no /Order finding is made.
        if (const pdf_reader::Array* array = order.value() ? order.value()->as_array() : nullptr) {
            std::set<pdf_reader::ObjectId> ordered;
            collect_object_references(*array, ordered);
            // Both sets are sorted, so includes asks whether every group appears somewhere in
            // /Order, at any nesting, with extra entries allowed. Groups {5, 7} with /Order [5 [7
            // 9]] pass, while /Order [5] is reported. An empty group set always passes.
            if (!std::includes(ordered.begin(), ordered.end(), groups_.begin(), groups_.end()))
                summary_.oc_order.push_back({label + " /Order omits an OCG", std::nullopt});
        }
        return std::nullopt;
    }

    Result<std::optional<pdf_reader::Object>, PdfError> resolved(const pdf_reader::Object& value) const {
        return resolve_optional(document_, value, limits_.max_reference_depth);
    }

    static bool is_dictionary(const std::optional<pdf_reader::Object>& object) {
        return object && object->is_dictionary();
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    DocumentFeatureSummary& summary_;
    std::set<pdf_reader::ObjectId> groups_;  // the OCGs the /Order arrays must name
    std::set<std::string> names_;            // of the configurations so far
};

}  // namespace

// An explicit stack walks nested arrays without recursion. References are recorded, not followed,
// so arrays reached only through them are not entered.
void collect_object_references(const pdf_reader::Array& array, std::set<pdf_reader::ObjectId>& references) {
    std::vector<const pdf_reader::Array*> pending{&array};
    while (!pending.empty()) {
        const pdf_reader::Array* current = pending.back();
        pending.pop_back();
        for (const pdf_reader::Object& element : *current) {
            if (const auto reference = element.as_reference()) references.insert(*reference);
            if (const pdf_reader::Array* nested = element.as_array()) pending.push_back(nested);
        }
    }
}

std::optional<PdfError> inspect_optional_content(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                                 DocumentFeatureSummary& summary) {
    auto properties = resolve_optional(document, catalog.get("OCProperties"), limits.max_reference_depth);
    if (!properties) return std::move(properties).error();
    // A missing /OCProperties gives no findings, and so does one that is not a dictionary.
    if (!properties.value()) return std::nullopt;
    const pdf_reader::Dictionary* dictionary = properties.value()->dictionary_or_stream_dictionary();
    return dictionary ? OptionalContentInspection(document, limits, summary).run(*dictionary) : std::nullopt;
}

}  // namespace zezav_ivoridovid::document_features
