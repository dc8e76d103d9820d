#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "python/lib/python_api.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace revod {

// Conversions of Python arguments. Each returns false with the Python error set; the error
// names the parameter: "{context}: {the conversion's own explanation}", where context reads
// like "validate_pdf() argument 'path'".

// Puts "{context}: " before the message of a pending TypeError, ValueError or OverflowError
// (those exact types), keeping the type; other errors, such as a UnicodeEncodeError or an
// error of a user's __fspath__, pass unchanged.
void name_argument_in_error(const std::string& context);

std::string argument_context(const char* function, const char* parameter);

// A non-negative integer (anything with __index__) that fits T.
bool convert_unsigned_value(PyObject* value, std::uint64_t maximum, std::uint64_t& out, const std::string& context);

template <typename T>
bool convert_unsigned(PyObject* value, T& out, const std::string& context) {
    std::uint64_t wide = 0;
    if (!convert_unsigned_value(value, std::numeric_limits<T>::max(), wide, context)) return false;
    out = static_cast<T>(wide);
    return true;
}

// str, bytes or an os.PathLike, through the file-system path protocol.
bool convert_path(PyObject* value, std::filesystem::path& out, const char* function);
// A bytes object; its contents are copied.
bool convert_bytes(PyObject* value, std::string& out, const char* function);
bool convert_profile(PyObject* value, std::optional<zezav_ivoridovid::ValidationProfile>& out, const char* function);
bool convert_limits(PyObject* value, zezav_ivoridovid::SafetyLimits& out, const char* function);

}  // namespace revod
