#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "pdf_reader/object/object.hpp"

namespace pdf_reader {

// One shared node per distinct name read from a document: its dictionaries repeat a few dozen
// names (/Type, /Font, /Subtype, ...) tens of thousands of times, and each would otherwise be a
// node of its own. Bounded, so that a file of endless distinct names costs what it would without
// the table. Not safe to use from several threads at once, like the document that owns it.
class NameTable {
public:
    static constexpr std::size_t max_names = 4096;
    static constexpr std::size_t max_length = 32;

    Object name(std::string bytes);

private:
    std::unordered_map<std::string, Object> names_;
};

}  // namespace pdf_reader
