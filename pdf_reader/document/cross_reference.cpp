/*
 * Reads the cross-reference data of a PDF file, starting at the startxref offset and going back
 * through older revisions, into one list of entries sorted by object number. read_cross_reference
 * walks the /Prev chain and calls read_section for each offset. read_section tries the offset
 * counted from the header and then from the first byte, and read_section_at sends each offset to
 * read_table for a classic "xref" table or to read_stream_section for a cross-reference stream
 * object. A table's /XRefStm stream is merged into it by add_hybrid_entries. One visited set of
 * offsets ends loops, and CrossReferenceLimits caps the section count, the decoded stream size and
 * the total entry count.
 */
#include "pdf_reader/document/cross_reference.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "pdf_reader/document/filter_steps.hpp"
#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/lexer.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {
namespace {

// XrefEntry numbers are cast to std::uint32_t, so every object number read here is bounded by this
// value first.
constexpr std::uint64_t max_object_number = std::numeric_limits<std::uint32_t>::max();

// One section as read from the file, before it is merged with the others; prev and xref_stream are
// offsets still to be followed.
struct Section {
    std::vector<XrefEntry> entries;  // in the order written
    Dictionary trailer;
    bool is_stream = false;
    std::optional<std::uint64_t> prev;
    std::optional<std::uint64_t> xref_stream;  // /XRefStm of a hybrid file's table
};

using SectionResult = std::variant<Section, std::string>;

// Missing, non-integer and negative values all give empty, so a negative /Prev ends the chain
// instead of becoming a huge unsigned offset.
std::optional<std::uint64_t> offset_entry(const Dictionary& trailer, std::string_view key) {
    const auto value = trailer.get(key).as_integer();
    if (!value || *value < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*value);
}

// Reads a run of decimal digits; empty when there is none or it overflows.
std::optional<std::uint64_t> read_digits(std::string_view bytes, std::size_t& position) {
    // Leading zeros count as digits, so "0000000042" reads as 42.
    const std::size_t start = position;
    std::uint64_t value = 0;
    while (position < bytes.size() && is_digit(bytes[position])) {
        // Any 19-digit decimal fits in 64 bits, so the read gives up before consuming a 20th digit
        // instead of risking overflow.
        if (position - start >= 19) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(bytes[position] - '0');
        ++position;
    }
    if (position == start) return std::nullopt;
    return value;
}

// Skips spaces, tabs and NUL bytes but not line ends, so the two numbers of a subsection header or
// an entry must stay on one line.
void skip_blanks(std::string_view bytes, std::size_t& position) {
    while (position < bytes.size() && (bytes[position] == ' ' || bytes[position] == '\t' || bytes[position] == 0)) {
        ++position;
    }
}

// Skips every PDF white-space byte, line ends included; used between entries and before each
// subsection header or "trailer".
void skip_white_space(std::string_view bytes, std::size_t& position) {
    while (position < bytes.size() && is_white_space(static_cast<unsigned char>(bytes[position]))) ++position;
}

// Expects `position` at the "xref" keyword, as read_section_at checks. It reads "first count"
// subsection headers, each followed by count "offset generation n|f" entries, until the "trailer"
// keyword, and then parses the trailer dictionary. Entry width is not checked, so entries with odd
// spacing are still read.
SectionResult read_table(std::string_view bytes, std::size_t position, std::size_t max_depth) {
    Section section;
    position += 4;  // "xref"
    while (true) {
        skip_white_space(bytes, position);
        // Running out of bytes before "trailer" refuses the whole section.
        if (position >= bytes.size()) return std::string("cross-reference table without trailer");
        if (bytes.substr(position, 7) == "trailer") {
            position += 7;
            break;
        }
        const auto first = read_digits(bytes, position);
        skip_blanks(bytes, position);
        const auto count = read_digits(bytes, position);
        if (!first || !count) return "malformed cross-reference subsection header at offset " + std::to_string(position);
        // Written as a subtraction so it cannot overflow: first = 4294967295 with count 1 passes,
        // while count 2 would name object 4294967296 and is refused. A count of 0 is allowed and
        // adds nothing.
        if (*first > max_object_number || *count > max_object_number - *first + 1) {
            return "cross-reference subsection out of range at offset " + std::to_string(position);
        }
        std::uint64_t base = *first;
        for (std::uint64_t i = 0; i < *count; ++i) {
            skip_white_space(bytes, position);
            const std::size_t entry_start = position;
            const auto offset = read_digits(bytes, position);
            skip_blanks(bytes, position);
            const auto generation = read_digits(bytes, position);
            skip_blanks(bytes, position);
            // The generation must fit 16 bits and the entry must end in 'n' or 'f'; the line end
            // after it is skipped by the next loop pass.
            if (!offset || !generation || *generation > std::numeric_limits<std::uint16_t>::max() ||
                position >= bytes.size() || (bytes[position] != 'n' && bytes[position] != 'f')) {
                return "malformed cross-reference entry at offset " + std::to_string(entry_start);
            }
            const bool in_use = bytes[position++] == 'n';
            // A common writer fault: a first subsection said to start at 1 that holds object 0's free entry.
            if (i == 0 && base == 1 && section.entries.empty() && !in_use && *generation == 65535 && *offset == 0) {
                base = 0;
            }
            const std::uint64_t number = base + i;
            XrefEntry entry;
            // The subsection range check keeps base + i at or below max_object_number, so the cast
            // loses nothing.
            entry.number = static_cast<std::uint32_t>(number);
            entry.kind = in_use ? XrefEntryKind::InUse : XrefEntryKind::Free;
            entry.generation = static_cast<std::uint16_t>(*generation);
            entry.offset = *offset;
            section.entries.push_back(entry);
        }
    }
    // The lexer starts right after "trailer"; its first token must open a dictionary.
    Lexer lexer(bytes, position);
    if (lexer.next().kind != TokenKind::DictionaryOpen) return "no trailer dictionary after the cross-reference table";
    ObjectParser parser(lexer, max_depth);
    // The opening "<<" is already consumed, so only the body is parsed here.
    auto trailer = parser.parse_dictionary_body(1);
    if (!trailer) return "unreadable trailer dictionary: " + parser.error();
    section.trailer = std::move(*trailer);
    // Invalid /Prev or /XRefStm values are dropped, which ends that branch of the walk.
    section.prev = offset_entry(section.trailer, "Prev");
    section.xref_stream = offset_entry(section.trailer, "XRefStm");
    return section;
}

// Big-endian: with width 2 the bytes 0x01 0x02 give 258; width 0 gives 0. Bounds are not checked,
// so the caller must make sure that enough bytes remain.
std::uint64_t read_field(std::string_view data, std::size_t position, std::int64_t width) {
    std::uint64_t value = 0;
    for (std::int64_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(data[position++]);
    return value;
}

// Reads the indirect object at `position`, checks that it is a stream of /Type /XRef (or no
// /Type), and decodes its data. It then splits the data into entries of /W field widths for each
// /Index range. Entries that cannot be represented are skipped, not refused.
SectionResult read_stream_section(std::size_t position, const IndirectObjectContext& context,
                                  const CrossReferenceLimits& limits) {
    // The cross-reference is not known yet, so an indirect /Length cannot be resolved here.
    IndirectObjectContext local = context;
    // An indirect /Length then cannot be resolved, so such a stream can be read only if its length
    // is found some other way or the read fails.
    local.resolve_length = nullptr;
    auto read = read_indirect_object(position, local);
    if (auto* error = std::get_if<std::string>(&read)) return "cross-reference stream: " + *error;
    const Stream* stream = std::get<IndirectObject>(read).value.as_stream();
    if (!stream) return std::string("cross-reference offset does not point to a stream");
    const Dictionary& dictionary = stream->dictionary();
    const std::string* type = dictionary.type_name();
    if (type && *type != "XRef") return "cross-reference offset points to a stream of /Type /" + *type;

    const Array* widths = dictionary.get("W").as_array();
    if (!widths || widths->size() != 3) return std::string("cross-reference stream without a valid /W");
    std::int64_t width[3];
    for (int i = 0; i < 3; ++i) {
        const auto value = (*widths)[static_cast<std::size_t>(i)].as_integer();
        // Each width is limited to 8 bytes so that a field fits the 64-bit value that read_field
        // builds.
        if (!value || *value < 0 || *value > 8) return std::string("cross-reference stream /W value out of range");
        width[i] = *value;
    }
    const std::size_t entry_size = static_cast<std::size_t>(width[0] + width[1] + width[2]);
    // With zero-width entries the data position would never advance.
    if (entry_size == 0) return std::string("cross-reference stream /W describes empty entries");

    // Pairs of (first object number, count); without /Index one range covers 0 up to /Size.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    if (const Array* index = dictionary.get("Index").as_array()) {
        if (index->size() % 2 != 0) return std::string("cross-reference stream /Index has an odd length");
        for (std::size_t i = 0; i < index->size(); i += 2) {
            const auto first = (*index)[i].as_integer();
            const auto count = (*index)[i + 1].as_integer();
            if (!first || !count || *first < 0 || *count < 0) {
                return std::string("cross-reference stream /Index holds an invalid range");
            }
            ranges.emplace_back(*first, *count);
        }
    } else {
        const auto size = dictionary.get("Size").as_integer();
        if (!size || *size < 0) return std::string("cross-reference stream without a valid /Size");
        ranges.emplace_back(0, *size);
    }

    // The resolver returns each object unchanged: filter entries are taken as written, and a
    // reference among them stays unresolved, since no cross-reference exists yet to resolve it.
    auto steps = filter_steps(dictionary, [](const Object& object) { return object; });
    if (auto* error = std::get_if<std::string>(&steps)) return "cross-reference stream: " + *error;
    const DecodeOutcome decoded =
        decode_filters(stream->data(), std::get<std::vector<FilterStep>>(steps), limits.max_decoded_size);
    if (decoded.status != DecodeStatus::Ok) return "cross-reference stream: " + decoded.error;
    const std::string_view data = decoded.data;

    Section section;
    section.is_stream = true;
    std::size_t position_in_data = 0;
    for (const auto& [first, count] : ranges) {
        // A range ends early when fewer than entry_size bytes remain, so short data drops the
        // missing entries instead of failing.
        for (std::uint64_t i = 0; i < count && data.size() - position_in_data >= entry_size; ++i) {
            const std::uint64_t number = first + i;
            // A zero first width means every entry is of type 1.
            const std::uint64_t type = width[0] == 0 ? 1 : read_field(data, position_in_data, width[0]);
            const std::uint64_t field2 = read_field(data, position_in_data + width[0], width[1]);
            const std::uint64_t field3 = read_field(data, position_in_data + width[0] + width[1], width[2]);
            position_in_data += entry_size;
            // The data position has already moved past this entry, so a later /Index range is
            // still read at the right place.
            if (number > max_object_number) break;
            XrefEntry entry;
            entry.number = static_cast<std::uint32_t>(number);
            if (type == 0) {
                entry.kind = XrefEntryKind::Free;
                // A free entry's generation is clamped to 65535 instead of rejecting the entry.
                entry.generation = static_cast<std::uint16_t>(std::min<std::uint64_t>(field3, 65535));
                entry.offset = field2;
            } else if (type == 1) {
                // An in-use generation beyond 16 bits cannot be stored, so the entry is dropped.
                if (field3 > 65535) continue;
                entry.kind = XrefEntryKind::InUse;
                entry.offset = field2;
                entry.generation = static_cast<std::uint16_t>(field3);
            } else if (type == 2) {
                if (field2 > max_object_number || field3 > max_object_number) continue;
                entry.kind = XrefEntryKind::Compressed;
                entry.object_stream = static_cast<std::uint32_t>(field2);
                entry.stream_index = static_cast<std::uint32_t>(field3);
            } else {
                continue;  // unknown entry types are references to the null object
            }
            // Checked while reading: a small stream can decode to tens of millions of entries.
            if (section.entries.size() >= limits.max_entries) {
                return "more than " + std::to_string(limits.max_entries) + " cross-reference entries";
            }
            section.entries.push_back(entry);
        }
    }
    // The stream dictionary serves as the trailer. xref_stream is never set here, so an /XRefStm
    // in a stream dictionary is not followed.
    section.trailer = dictionary;
    section.prev = offset_entry(dictionary, "Prev");
    return section;
}

// Skipping white space first lets an offset that points just before the keyword still work. A
// digit is taken as the start of an "n g obj" cross-reference stream object.
SectionResult read_section_at(std::size_t position, const IndirectObjectContext& context,
                              const CrossReferenceLimits& limits) {
    const std::string_view bytes = *context.input;
    skip_white_space(bytes, position);
    if (position >= bytes.size()) return "cross-reference offset lies beyond the end of the file";
    if (bytes.substr(position, 4) == "xref") return read_table(bytes, position, context.max_depth);
    if (is_digit(bytes[position])) return read_stream_section(position, context, limits);
    return "no cross-reference data at offset " + std::to_string(position);
}

// Offsets count from the header; a file written with offsets from its first byte is read too.
SectionResult read_section(std::uint64_t offset, std::size_t header_offset, const IndirectObjectContext& context,
                           const CrossReferenceLimits& limits) {
    const std::size_t size = context.input->size();
    // Checks offset + header_offset <= size without overflow; an offset exactly at the end passes
    // here and is reported by read_section_at.
    if (offset > size || header_offset > size - offset) return "cross-reference offset " + std::to_string(offset) + " lies beyond the end of the file";
    SectionResult result = read_section_at(static_cast<std::size_t>(offset) + header_offset, context, limits);
    // Example: with the header at byte 100 and offset 500, byte 600 is tried first and then byte
    // 500. When both fail, the error from the shifted try is the one returned.
    if (std::holds_alternative<std::string>(result) && header_offset > 0) {
        SectionResult unshifted = read_section_at(static_cast<std::size_t>(offset), context, limits);
        if (std::holds_alternative<Section>(unshifted)) return unshifted;
    }
    return result;
}

// Within one hybrid section the table wins, except where it marks an object free or omits it.
void add_hybrid_entries(Section& table, const Section& stream) {
    // Maps each object number to its first index in the table. Stream entries for new numbers are
    // appended, and free table entries are replaced by the stream's entry.
    std::unordered_map<std::uint32_t, std::size_t> positions;
    for (std::size_t i = 0; i < table.entries.size(); ++i) positions.emplace(table.entries[i].number, i);
    for (const XrefEntry& entry : stream.entries) {
        const auto found = positions.find(entry.number);
        if (found == positions.end()) {
            positions.emplace(entry.number, table.entries.size());
            table.entries.push_back(entry);
        } else if (table.entries[found->second].kind == XrefEntryKind::Free) {
            table.entries[found->second] = entry;
        }
    }
}

}  // namespace

// Sections are gathered newest first. A repeated offset ends the walk quietly, while an unreadable
// section refuses the whole file.
std::variant<CrossReference, std::string> read_cross_reference(std::uint64_t startxref, std::size_t header_offset,
                                                               const IndirectObjectContext& context,
                                                               const CrossReferenceLimits& limits) {
    CrossReference result;
    std::vector<XrefEntry> all;  // newest section first
    std::set<std::uint64_t> visited;
    std::optional<std::uint64_t> next = startxref;
    bool newest = true;
    // insert reports false for an offset already read, which stops a /Prev loop.
    while (next && visited.insert(*next).second) {
        // /XRefStm offsets go into the same set, so they count against max_sections too.
        if (visited.size() > limits.max_sections) {
            return "more than " + std::to_string(limits.max_sections) + " cross-reference sections";
        }
        SectionResult read = read_section(*next, header_offset, context, limits);
        if (auto* error = std::get_if<std::string>(&read)) return std::move(*error);
        Section& section = std::get<Section>(read);
        // A stream already reached through /Prev or another /XRefStm is not merged a second time.
        if (section.xref_stream && visited.insert(*section.xref_stream).second) {
            SectionResult hybrid = read_section(*section.xref_stream, header_offset, context, limits);
            if (auto* error = std::get_if<std::string>(&hybrid)) return "/XRefStm: " + *error;
            add_hybrid_entries(section, std::get<Section>(hybrid));
        }
        // Only the first section read, the one at startxref, supplies the trailer and the stream
        // flag.
        if (newest) {
            result.trailer = section.trailer;
            result.from_stream = section.is_stream;
            newest = false;
        }
        // all.size() never exceeds max_entries, so this subtraction cannot wrap.
        if (section.entries.size() > limits.max_entries - all.size()) {
            return "more than " + std::to_string(limits.max_entries) + " cross-reference entries";
        }
        all.insert(all.end(), section.entries.begin(), section.entries.end());
        next = section.prev;
    }
    // Per object number the first entry met wins: the newest section's, and within a section the first.
    std::stable_sort(all.begin(), all.end(), [](const XrefEntry& a, const XrefEntry& b) { return a.number < b.number; });
    // unique keeps the first of each run of equal numbers. Example: object 5 gen 1 from the newest
    // section and object 5 gen 0 from an older one leave only gen 1.
    all.erase(std::unique(all.begin(), all.end(), [](const XrefEntry& a, const XrefEntry& b) { return a.number == b.number; }),
              all.end());
    result.entries = std::move(all);
    return result;
}

}  // namespace pdf_reader
