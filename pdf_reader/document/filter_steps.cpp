/*
 * Reads a stream's /Filter and /DecodeParms into filter names paired with resolved parameters,
 * then either turns each pair into a FilterStep or looks for the /Crypt filter. Both public
 * functions go through filter_list, so they agree on how single names, arrays and missing
 * parameters line up. filter_steps passes its errors on, while crypt_filter_name treats any
 * malformed list as having no crypt filter.
 */
#include "pdf_reader/document/filter_steps.hpp"

#include <algorithm>
#include <limits>

namespace pdf_reader {
namespace {

// Out-of-range values saturate rather than wrap; e.g. a /Columns of 2^40 becomes the largest int.
int clamped_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// Each field keeps the FilterParameters default when the value is not a dictionary or the entry
// does not resolve to an integer.
FilterParameters read_parameters(const Object& value, const ReferenceResolver& resolve) {
    FilterParameters parameters;
    const Dictionary* dictionary = value.as_dictionary();
    if (!dictionary) return parameters;
    const auto read = [&](std::string_view key, int& field) {
        if (const auto number = resolve(dictionary->get(key)).as_integer()) field = clamped_int(*number);
    };
    read("Predictor", parameters.predictor);
    read("Colors", parameters.colors);
    read("BitsPerComponent", parameters.bits_per_component);
    read("Columns", parameters.columns);
    read("EarlyChange", parameters.early_change);
    return parameters;
}

struct FilterList {
    std::vector<std::string> names;
    std::vector<Object> parameters;  // resolved; null where absent
};

std::variant<FilterList, std::string> filter_list(const Dictionary& dictionary, const ReferenceResolver& resolve) {
    FilterList list;
    const Object filter = resolve(dictionary.get("Filter"));
    const Object parameters = resolve(dictionary.get("DecodeParms"));
    // No /Filter gives an empty chain, so the data is used as stored.
    if (filter.is_null()) return list;
    if (const auto* name = filter.as_name()) {
        list.names.push_back(*name);
        // A single filter paired with an array of parameters gets null parameters, not the array.
        list.parameters.push_back(parameters.is_array() ? Object() : parameters);
        return list;
    }
    const Array* filters = filter.as_array();
    if (!filters) return std::string("/Filter is neither a name nor an array");
    const Array* parameter_array = parameters.as_array();
    for (std::size_t i = 0; i < filters->size(); ++i) {
        const Object element = resolve((*filters)[i]);
        const auto* name = element.as_name();
        // One non-name element fails the whole list.
        if (!name) return std::string("/Filter array holds something other than a name");
        list.names.push_back(*name);
        // With a parameter array, entry i goes to filter i and missing entries are null; a single
        // parameter value goes to the first filter only, e.g. /Filter [/A /B] with one dictionary
        // gives A the dictionary and B null.
        if (parameter_array) {
            list.parameters.push_back(i < parameter_array->size() ? resolve((*parameter_array)[i]) : Object());
        } else {
            list.parameters.push_back(i == 0 ? parameters : Object());
        }
    }
    return list;
}

}  // namespace

std::variant<std::vector<FilterStep>, std::string> filter_steps(const Dictionary& stream_dictionary,
                                                                const ReferenceResolver& resolve) {
    auto list = filter_list(stream_dictionary, resolve);
    if (auto* error = std::get_if<std::string>(&list)) return std::move(*error);
    auto& filters = std::get<FilterList>(list);
    std::vector<FilterStep> steps;
    steps.reserve(filters.names.size());
    for (std::size_t i = 0; i < filters.names.size(); ++i) {
        steps.push_back({filters.names[i], read_parameters(filters.parameters[i], resolve)});
    }
    return steps;
}

std::optional<std::string> crypt_filter_name(const Dictionary& stream_dictionary, const ReferenceResolver& resolve) {
    auto list = filter_list(stream_dictionary, resolve);
    const auto* filters = std::get_if<FilterList>(&list);
    if (!filters) return std::nullopt;
    for (std::size_t i = 0; i < filters->names.size(); ++i) {
        // Only the first /Crypt filter in the chain is considered.
        if (filters->names[i] != "Crypt") continue;
        const Dictionary* parameters = filters->parameters[i].as_dictionary();
        const Object name = parameters ? resolve(parameters->get("Name")) : Object();
        // Missing parameters, a missing /Name or a /Name that is not a name all give "Identity".
        return name.is_name() ? *name.as_name() : std::string("Identity");
    }
    return std::nullopt;
}

}  // namespace pdf_reader
