/*
 * Checks a stream's /Filter value for the LZWDecode filter and for filters outside the set that
 * PDF/A-2 and later permit. Both public checks resolve references with the same depth bound and
 * pass resolution errors up instead of answering. The LZW check searches nested arrays
 * recursively. The permission check pairs each filter with its parameters by position through
 * parameters_for, and lets pdfa2_filter_is_allowed judge the name, so a Crypt filter is judged by
 * its parameter dictionary.
 */
#include "zezav_ivoridovid/stream_safety/stream_filters.hpp"

#include <array>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {
namespace {

// Exactly these eight names pass without looking at parameters. LZWDecode and abbreviated names
// such as Fl are absent, so any of them fails the PDF/A-2 check.
constexpr std::array<std::string_view, 8> permitted_filters = {
    "ASCIIHexDecode", "ASCII85Decode", "FlateDecode", "RunLengthDecode",
    "CCITTFaxDecode", "JBIG2Decode",   "DCTDecode",   "JPXDecode",
};

// Depth-first search. A resolution error or a found LZWDecode returns at once. A value that
// resolves to nothing, a non-array, or an array at or past the nesting bound counts as not found.
// With depth 3, arrays at nesting 0, 1 and 2 are searched and deeper ones are skipped.
Result<bool, PdfError> contains_lzw(const pdf_reader::Document& document, const pdf_reader::Object& value,
                                    std::size_t depth, std::size_t nesting) {
    auto resolved = resolve_optional(document, value, depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return false;
    const pdf_reader::Object& object = *resolved.value();
    if (object.is_name("LZWDecode")) return true;
    const pdf_reader::Array* elements = object.as_array();
    // Arrays reached through references can contain themselves; the nesting bound ends such loops.
    if (elements == nullptr || nesting >= depth) return false;
    for (const pdf_reader::Object& element : *elements) {
        auto found = contains_lzw(document, element, depth, nesting + 1);
        // Stops on the first error or match and passes either up unchanged.
        if (!found || found.value()) return found;
    }
    return false;
}

// The parameters of filter `index`: the index-th entry of an array, or a single value for the first filter.
Result<std::optional<pdf_reader::Object>, PdfError> parameters_for(const pdf_reader::Document& document,
                                                                   const std::optional<pdf_reader::Object>& all,
                                                                   std::size_t index, std::size_t depth) {
    // Without /DecodeParms, no filter has parameters.
    if (!all) return std::optional<pdf_reader::Object>{};
    if (const pdf_reader::Array* entries = all->as_array()) {
        // A parameters array shorter than the filter array leaves the later filters without
        // parameters. For example, two filters with [<<...>>] give index 1 nothing.
        if (index >= entries->size()) return std::optional<pdf_reader::Object>{};
        return resolve_optional(document, (*entries)[index], depth);
    }
    // A lone parameter value belongs to the first filter only. It arrives already resolved by
    // filter_contains_invalid_pdfa2_filter.
    if (index == 0) return all;
    return std::optional<pdf_reader::Object>{};
}

// False for anything that is not a name or not permitted.
Result<bool, PdfError> element_allowed(const pdf_reader::Document& document, const pdf_reader::Object& element,
                                       const std::optional<pdf_reader::Object>& parameters, std::size_t index,
                                       std::size_t depth) {
    // The element is resolved first, so an indirect reference to a name is judged by that name.
    auto resolved = resolve_optional(document, element, depth);
    if (!resolved) return std::move(resolved).error();
    const std::string* name = resolved.value() ? resolved.value()->as_name() : nullptr;
    if (name == nullptr) return false;
    auto own_parameters = parameters_for(document, parameters, index, depth);
    if (!own_parameters) return std::move(own_parameters).error();
    return pdfa2_filter_is_allowed(*name, own_parameters.value());
}

}  // namespace

Result<bool, PdfError> filter_contains_lzw_decode(const pdf_reader::Document& document,
                                                  const pdf_reader::Object& filter, std::size_t depth) {
    return contains_lzw(document, filter, depth, 0);
}

bool pdfa2_filter_is_allowed(std::string_view name, const std::optional<pdf_reader::Object>& parameters) {
    for (std::string_view permitted : permitted_filters) {
        if (name == permitted) return true;
    }
    // Crypt passes only with a parameter dictionary whose /Name is the name Identity. Crypt
    // without parameters, or with any other /Name, fails.
    if (name != "Crypt" || !parameters) return false;
    const pdf_reader::Dictionary* dictionary = parameters->as_dictionary();
    return dictionary != nullptr && dictionary->get("Name").is_name("Identity");
}

Result<bool, PdfError> filter_contains_invalid_pdfa2_filter(const pdf_reader::Document& document,
                                                            const pdf_reader::Object& filter,
                                                            const pdf_reader::Object& parameters, std::size_t depth) {
    auto resolved = resolve_optional(document, filter, depth);
    if (!resolved) return std::move(resolved).error();
    // A /Filter that resolves to nothing counts as invalid. The caller in the stream walk skips a
    // missing or null /Filter before calling.
    if (!resolved.value()) return true;
    auto all_parameters = resolve_optional(document, parameters, depth);
    if (!all_parameters) return std::move(all_parameters).error();
    // A null /DecodeParms is treated as absent, so a Crypt filter paired with it fails like one
    // without parameters.
    if (all_parameters.value() && all_parameters.value()->is_null()) all_parameters.value().reset();

    const pdf_reader::Object& value = *resolved.value();
    if (value.is_name()) {
        auto allowed = element_allowed(document, value, all_parameters.value(), 0, depth);
        if (!allowed) return std::move(allowed).error();
        return !allowed.value();
    }
    const pdf_reader::Array* elements = value.as_array();
    // Anything other than a name or an array, such as an integer, counts as an invalid filter.
    if (elements == nullptr) return true;
    // Each array entry is paired with the parameters at its own index. The first disallowed entry
    // ends the check, and an empty array passes.
    for (std::size_t index = 0; index < elements->size(); ++index) {
        auto allowed = element_allowed(document, (*elements)[index], all_parameters.value(), index, depth);
        if (!allowed) return std::move(allowed).error();
        if (!allowed.value()) return true;
    }
    return false;
}

}  // namespace zezav_ivoridovid
