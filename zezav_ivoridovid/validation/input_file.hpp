#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid {

// The whole file, read only after its size has been checked against `max_input_size`.
Result<std::string> read_input_file(const std::filesystem::path& path, std::uint64_t max_input_size);

}  // namespace zezav_ivoridovid
