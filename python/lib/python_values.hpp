#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "python/lib/python_api.hpp"

namespace revod {

// A str from UTF-8 bytes; invalid sequences become U+FFFD instead of failing the getter.
PyObject* new_text(std::string_view utf8);
PyObject* new_unsigned(std::uint64_t value);
PyObject* new_bool(bool value);

}  // namespace revod
