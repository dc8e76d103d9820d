#pragma once

#include <cstdint>

namespace pdf_reader {

enum class XrefEntryKind : std::uint8_t {
    Free,        // not in use
    InUse,       // stored at a byte offset in the file
    Compressed,  // stored inside an object stream
};

// One cross-reference entry, as the newest revision that mentions the object number gives it.
struct XrefEntry {
    std::uint32_t number = 0;
    XrefEntryKind kind = XrefEntryKind::Free;
    std::uint16_t generation = 0;  // 0 for compressed objects
    std::uint64_t offset = 0;      // InUse: byte offset as written, relative to the %PDF- header;
                                   // Free: the next free object number
    std::uint32_t object_stream = 0;  // Compressed: number of the containing object stream
    std::uint32_t stream_index = 0;   // Compressed: index of the object within that stream
};

}  // namespace pdf_reader
