/*
 * Interns names of at most max_length bytes, returning the cached node for a repeat; new names are
 * cached only while fewer than max_names are held.
 */
#include "pdf_reader/object/name_table.hpp"

#include <utility>

namespace pdf_reader {

Object NameTable::name(std::string bytes) {
    if (bytes.size() > max_length) return Object::name(std::move(bytes));
    if (const auto found = names_.find(bytes); found != names_.end()) return found->second;
    Object object = Object::name(bytes);
    if (names_.size() < max_names) names_.emplace(std::move(bytes), object);
    return object;
}

}  // namespace pdf_reader
