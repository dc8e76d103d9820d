#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pdf_reader {

struct FileHeader {
    std::size_t offset = 0;  // position of "%PDF-"; byte offsets in the file count from here
    std::string version;     // e.g. "1.4"; empty when the file starts with "%PDF-" and no version
};

// The "%PDF-x.y" header within the first kilobyte, or "%PDF-" at the start of the file.
std::optional<FileHeader> find_header(std::string_view bytes);

// The offset written after the last "startxref" keyword.
std::optional<std::uint64_t> find_startxref(std::string_view bytes);

}  // namespace pdf_reader
