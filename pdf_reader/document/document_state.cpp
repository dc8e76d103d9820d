/*
 * Holds the state behind a Document and loads objects lazily, one slot per cross-reference entry
 * at the same index. load marks each slot Loading, Loaded, Failed or Deferred, which stops cycles
 * and bounds recursion. A load that goes too deep is deferred and retried in a later outermost
 * call instead of failing for good. object_starts_ bounds how far each object read may reach.
 * resolve, all_ids and load_all are built on load, and the last two cache their results.
 */
#include "pdf_reader/document/document_state.hpp"

#include <algorithm>
#include <utility>

#include "pdf_reader/document/filter_steps.hpp"

namespace pdf_reader {

Document::State::State(std::shared_ptr<const std::string> input_bytes, const LoadOptions& load_options,
                       FileHeader file_header)
    : input(std::move(input_bytes)), options(load_options), header(std::move(file_header)), endstreams_(*input) {}

// slots_ gets one entry per cross-reference entry at the same index. Only in-use offsets inside
// the file become sorted, unique absolute starts for region_end.
void Document::State::adopt(CrossReference cross_reference) {
    xref = std::move(cross_reference);
    slots_.assign(xref.entries.size(), Slot{});
    for (const XrefEntry& entry : xref.entries) {
        if (entry.kind == XrefEntryKind::InUse && entry.offset < input->size() - header.offset) {
            object_starts_.push_back(static_cast<std::size_t>(entry.offset) + header.offset);
        }
    }
    std::sort(object_starts_.begin(), object_starts_.end());
    object_starts_.erase(std::unique(object_starts_.begin(), object_starts_.end()), object_starts_.end());
}

// Example: with starts {100, 250}, a read at 100 may reach 250, and one at 250 may reach the end
// of the input.
std::size_t Document::State::region_end(std::size_t position) const {
    const auto next = std::upper_bound(object_starts_.begin(), object_starts_.end(), position);
    return next == object_starts_.end() ? input->size() : *next;
}

IndirectObjectContext Document::State::indirect_context() {
    IndirectObjectContext context;
    context.input = input;
    context.max_depth = options.max_nesting_depth;
    context.endstreams = &endstreams_;
    context.names = &names_;
    // An indirect /Length goes through load, so it is cached like any other object and stops on a
    // cycle.
    context.resolve_length = [this](ObjectId id) -> std::optional<std::int64_t> {
        const auto length = load(id);
        return length ? length->as_integer() : std::nullopt;
    };
    return context;
}

// Binary search, relying on read_cross_reference's ascending, unique entry numbers; the returned
// pointer's distance from data() is the slot index.
const XrefEntry* Document::State::entry_of(std::uint32_t number) const {
    const auto found = std::lower_bound(xref.entries.begin(), xref.entries.end(), number,
                                        [](const XrefEntry& entry, std::uint32_t value) { return entry.number < value; });
    if (found == xref.entries.end() || found->number != number) return nullptr;
    return &*found;
}

bool Document::State::deferred(std::uint32_t number) const {
    const XrefEntry* entry = entry_of(number);
    return entry && slots_[static_cast<std::size_t>(entry - xref.entries.data())].state == SlotState::Deferred;
}

// Free, unknown or generation-mismatched ids give empty. Failed and Loading slots give empty at
// once; Unloaded and Deferred ones are read.
std::optional<Object> Document::State::load(ObjectId id) {
    const XrefEntry* entry = entry_of(id.number);
    if (!entry || entry->kind == XrefEntryKind::Free || entry->generation != id.generation) return std::nullopt;
    Slot& slot = slots_[static_cast<std::size_t>(entry - xref.entries.data())];
    // Settled slots are only read, so that a loaded document may be read from several threads.
    switch (slot.state) {
        case SlotState::Loaded:
            return slot.object;
        case SlotState::Failed:
        case SlotState::Loading:  // a cycle: the object is needed while it is being read
            return std::nullopt;
        case SlotState::Deferred:
        case SlotState::Unloaded:
            break;
    }
    // outermost_load_ numbers each top-level call, so a deferral can tell which call it happened
    // in.
    if (nesting_ == 0) ++outermost_load_;
    // A slot deferred earlier in this same outermost load is not retried until a later one.
    if (slot.state == SlotState::Deferred && slot.deferred_in == outermost_load_) return std::nullopt;
    // Past max_load_nesting the read is put off instead of recursing deeper.
    if (nesting_ >= max_load_nesting) {
        slot.state = SlotState::Deferred;
        slot.deferred_in = outermost_load_;
        return std::nullopt;
    }
    slot.state = SlotState::Loading;
    ++nesting_;
    std::optional<Object> object =
        entry->kind == XrefEntryKind::InUse ? read_from_offset(*entry) : read_compressed(*entry);
    --nesting_;
    // `slot` is still valid: slots_ never changes size after adopt().
    if (object) {
        // Only objects read at a file offset are decrypted here; members of object streams are
        // used as read from their stream.
        slot.object = entry->kind == XrefEntryKind::InUse ? decrypt(id, std::move(*object)) : std::move(*object);
        slot.state = SlotState::Loaded;
        return slot.object;
    }
    // When the holding object stream was itself deferred, the member is deferred too so that a
    // later load can still succeed.
    const bool stream_deferred = entry->kind == XrefEntryKind::Compressed && deferred(entry->object_stream);
    slot.state = stream_deferred ? SlotState::Deferred : SlotState::Failed;
    slot.deferred_in = outermost_load_;
    return std::nullopt;
}

std::optional<Object> Document::State::read_from_offset(const XrefEntry& entry) {
    const IndirectObjectContext context = indirect_context();
    const std::size_t size = input->size();
    // Checks offset + header.offset < size without overflow before adding them.
    if (entry.offset >= size || header.offset >= size - entry.offset) return std::nullopt;
    const std::size_t position = static_cast<std::size_t>(entry.offset) + header.offset;
    // The read is limited to the region up to the next known object start.
    auto read = read_indirect_object(position, context, entry.number, region_end(position));
    if (std::holds_alternative<std::string>(read) && header.offset > 0) {
        // Some files with leading garbage count their offsets from the first byte after all.
        read = read_indirect_object(static_cast<std::size_t>(entry.offset), context, entry.number);
    }
    auto* object = std::get_if<IndirectObject>(&read);
    if (!object) return std::nullopt;
    return std::move(object->value);
}

// Looks the member up in its object stream, first by the entry's index when the member number
// there matches, then by number. Failing that, it follows /Extends up to max_extends_chain further
// streams, and a visited list stops loops.
std::optional<Object> Document::State::read_compressed(const XrefEntry& entry) {
    std::vector<std::uint32_t> visited;
    std::uint32_t stream_number = entry.object_stream;
    for (std::size_t hops = 0; hops <= max_extends_chain; ++hops) {
        if (std::find(visited.begin(), visited.end(), stream_number) != visited.end()) return std::nullopt;
        visited.push_back(stream_number);
        ObjectStreamContents* contents = object_stream(stream_number);
        if (!contents) return std::nullopt;
        std::optional<std::size_t> offset;
        if (stream_number == entry.object_stream && entry.stream_index < contents->members.size() &&
            contents->members[entry.stream_index].first == entry.number) {
            offset = contents->members[entry.stream_index].second;
        } else if (const auto found = contents->offsets.find(entry.number); found != contents->offsets.end()) {
            offset = found->second;
        }
        if (offset) return read_member(*contents, *offset);
        if (!contents->extends) return std::nullopt;
        stream_number = contents->extends->number;  // the member may live in the stream this one extends
    }
    return std::nullopt;
}

// Follows at most 32 references. Example: 1 0 R pointing to 2 0 R pointing to 7 gives 7, while an
// unloadable link or a chain still ending in a reference gives the null object.
Object Document::State::resolve(const Object& object) {
    constexpr std::size_t max_chain = 32;
    Object current = object;
    for (std::size_t step = 0; step < max_chain && current.is_reference(); ++step) {
        auto next = load(*current.as_reference());
        if (!next) return Object();
        current = std::move(*next);
    }
    return current.is_reference() ? Object() : current;
}

// Computed once: objects that failed or were deferred during this first pass stay out of the
// cached list.
const std::vector<ObjectId>& Document::State::all_ids() {
    if (!ids_) {
        std::vector<ObjectId> ids;
        for (const XrefEntry& entry : xref.entries) {
            if (entry.kind == XrefEntryKind::Free) continue;
            const ObjectId id{entry.number, entry.generation};
            if (load(id)) ids.push_back(id);
        }
        ids_ = std::move(ids);
    }
    return *ids_;
}

// True only when every non-free slot has settled as Loaded or Failed. The result is cached either
// way, so a false answer is never computed again.
bool Document::State::load_all() {
    if (!all_loaded_) {
        all_ids();
        all_loaded_ = true;
        for (std::size_t index = 0; index < slots_.size() && *all_loaded_; ++index) {
            const SlotState state = slots_[index].state;
            if (xref.entries[index].kind != XrefEntryKind::Free && state != SlotState::Loaded &&
                state != SlotState::Failed)
                all_loaded_ = false;
        }
    }
    return *all_loaded_;
}

DecodeOutcome Document::State::decode(const Stream& stream, std::size_t cap) {
    // Unlike the cross-reference stream reader, references in /Filter and /DecodeParms are
    // resolved through the loaded table.
    auto steps = filter_steps(stream.dictionary(), [this](const Object& object) { return resolve(object); });
    if (auto* error = std::get_if<std::string>(&steps)) {
        DecodeOutcome outcome;
        outcome.status = DecodeStatus::Failed;
        outcome.error = std::move(*error);
        return outcome;
    }
    return decode_filters(stream.data(), std::get<std::vector<FilterStep>>(steps), cap);
}

}  // namespace pdf_reader
