#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pdf_reader/document/cross_reference.hpp"
#include "pdf_reader/document/document.hpp"
#include "pdf_reader/document/endstream_index.hpp"
#include "pdf_reader/document/file_structure.hpp"
#include "pdf_reader/security/standard_security_handler.hpp"

namespace pdf_reader {

// The decoded members of one object stream.
struct ObjectStreamContents {
    std::shared_ptr<const std::string> data;
    std::vector<std::pair<std::uint32_t, std::size_t>> members;  // (object number, offset in data) by index
    std::unordered_map<std::uint32_t, std::size_t> offsets;      // object number -> offset of its first member
    std::vector<std::size_t> starts;                             // distinct member offsets, ascending
    std::map<std::size_t, std::optional<Object>> parsed;         // values read so far, by offset
    std::optional<ObjectId> extends;
};

// Everything a loaded document holds, with the lazily filled object cache.
class Document::State {
public:
    State(std::shared_ptr<const std::string> input, const LoadOptions& options, FileHeader header);

    void adopt(CrossReference cross_reference);
    std::optional<Object> load(ObjectId id);
    Object resolve(const Object& object);
    const std::vector<ObjectId>& all_ids();
    // True when every slot in use is loaded or failed, so that load() no longer writes.
    bool load_all();
    DecodeOutcome decode(const Stream& stream, std::size_t cap);

    // Sets up decryption from the trailer's /Encrypt entry; called once after the cross-reference.
    void open_encryption();

    std::shared_ptr<const std::string> input;
    LoadOptions options;
    FileHeader header;
    CrossReference xref;

    bool encrypted = false;
    std::optional<Dictionary> encryption_dictionary;
    std::optional<std::string> decryption_error;

private:
    // Deferred: the object was needed too deep inside other loads; it is not tried again within
    // the same outermost load (which bounds the work) but is retried by a later one.
    enum class SlotState : std::uint8_t { Unloaded, Loading, Loaded, Failed, Deferred };
    struct Slot {
        SlotState state = SlotState::Unloaded;
        std::uint64_t deferred_in = 0;  // the outermost load that deferred it
        Object object;
    };

    // Objects read while another one loads (a /Length, an object stream) nest at most this deep.
    static constexpr std::size_t max_load_nesting = 32;
    static constexpr std::size_t max_extends_chain = 64;

    const XrefEntry* entry_of(std::uint32_t number) const;
    bool deferred(std::uint32_t number) const;
    std::optional<Object> read_from_offset(const XrefEntry& entry);
    std::optional<Object> read_compressed(const XrefEntry& entry);
    ObjectStreamContents* object_stream(std::uint32_t number);
    std::optional<Object> read_member(ObjectStreamContents& contents, std::size_t offset);
    // Where the object starting at `position` must end: the next object's start, so that objects
    // planted inside each other cannot make reading quadratic.
    std::size_t region_end(std::size_t position) const;
    std::optional<ObjectStreamContents> read_object_stream(std::uint32_t number);
    Object decrypt(ObjectId id, Object object) const;
    IndirectObjectContext indirect_context();

    std::vector<Slot> slots_;  // parallel to xref.entries
    std::vector<std::size_t> object_starts_;  // distinct positions of in-use objects, ascending
    std::map<std::uint32_t, std::optional<ObjectStreamContents>> object_streams_;  // empty: unreadable
    std::vector<std::uint32_t> object_streams_loading_;
    std::size_t object_stream_bytes_ = 0;  // decoded bytes kept in object_streams_
    EndstreamIndex endstreams_;
    NameTable names_;
    std::optional<std::vector<ObjectId>> ids_;
    std::optional<bool> all_loaded_;  // load_all's answer, which the next call gives again
    std::size_t nesting_ = 0;
    std::uint64_t outermost_load_ = 0;  // counts loads entered at nesting 0

    std::optional<StandardSecurityHandler> security_;
    std::optional<ObjectId> encryption_id_;

    friend class Document;
};

}  // namespace pdf_reader
