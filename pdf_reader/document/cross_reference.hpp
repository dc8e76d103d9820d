#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "pdf_reader/document/indirect_object.hpp"
#include "pdf_reader/document/xref_entry.hpp"
#include "pdf_reader/object/object.hpp"

namespace pdf_reader {

// The merged cross-reference data of all revisions.
struct CrossReference {
    std::vector<XrefEntry> entries;  // ascending object number; the newest revision's entry per number
    Dictionary trailer;              // the newest trailer (the stream dictionary for a cross-reference stream)
    bool from_stream = false;        // the newest section is a cross-reference stream
};

struct CrossReferenceLimits {
    std::size_t max_sections = 1024;
    std::size_t max_decoded_size = 32u << 20;  // cap for decoding cross-reference streams
    std::size_t max_entries = 10'000'000;      // over all sections
};

// Reads the section at `startxref` and every older one reached through /Prev and /XRefStm.
// Offsets are relative to `header_offset`. Any section that cannot be read refuses the file.
std::variant<CrossReference, std::string> read_cross_reference(std::uint64_t startxref, std::size_t header_offset,
                                                               const IndirectObjectContext& context,
                                                               const CrossReferenceLimits& limits);

}  // namespace pdf_reader
