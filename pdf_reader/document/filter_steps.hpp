#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pdf_reader/filters/filter_chain.hpp"
#include "pdf_reader/object/object.hpp"

namespace pdf_reader {

// Follows indirect references; gives the null object for what cannot be resolved.
using ReferenceResolver = std::function<Object(const Object&)>;

// The filter chain of a stream from its /Filter and /DecodeParms, or a readable error text when
// they are malformed.
std::variant<std::vector<FilterStep>, std::string> filter_steps(const Dictionary& stream_dictionary,
                                                                const ReferenceResolver& resolve);

// The crypt filter a stream names with a /Crypt entry in its /Filter: the /Name of its decode
// parameters, "Identity" when it has none. Empty when the stream has no /Crypt filter.
std::optional<std::string> crypt_filter_name(const Dictionary& stream_dictionary, const ReferenceResolver& resolve);

}  // namespace pdf_reader
