/*
 * Reads object streams and the objects compressed inside them, caching both. object_stream keeps
 * each stream's decoded contents, or the fact that it could not be read, by object number, and
 * refuses a stream whose reading leads back to itself. read_object_stream loads and decodes the
 * stream, parses the number and offset pairs before /First, and charges the decoded size to a
 * document-wide budget. read_member parses one member, bounded by the next member's start, and
 * remembers the result by offset.
 */
#include <algorithm>
#include <limits>

#include "pdf_reader/document/document_state.hpp"
#include "pdf_reader/syntax/lexer.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {

ObjectStreamContents* Document::State::object_stream(std::uint32_t number) {
    if (const auto found = object_streams_.find(number); found != object_streams_.end()) {
        // A cached empty entry marks an unreadable stream, which is not tried again.
        return found->second ? &*found->second : nullptr;
    }
    // An object stream that (indirectly) needs itself to be read cannot be read.
    if (std::find(object_streams_loading_.begin(), object_streams_loading_.end(), number) !=
        object_streams_loading_.end()) {
        return nullptr;
    }
    object_streams_loading_.push_back(number);
    auto contents = read_object_stream(number);
    object_streams_loading_.pop_back();
    // A failure caused by deferral is not cached, so a later load can retry.
    if (!contents && deferred(number)) return nullptr;  // a later, shallower load may read it
    auto& stored = object_streams_.insert_or_assign(number, std::move(contents)).first->second;
    return stored ? &*stored : nullptr;
}

std::optional<ObjectStreamContents> Document::State::read_object_stream(std::uint32_t number) {
    const XrefEntry* entry = entry_of(number);
    if (!entry || entry->kind != XrefEntryKind::InUse) return std::nullopt;  // object streams are never nested
    const auto object = load({number, entry->generation});
    const Stream* stream = object ? object->as_stream() : nullptr;
    if (!stream) return std::nullopt;
    const Dictionary& dictionary = stream->dictionary();
    const auto count = resolve(dictionary.get("N")).as_integer();
    const auto first = resolve(dictionary.get("First")).as_integer();
    // /N and /First must both resolve to non-negative integers.
    if (!count || !first || *count < 0 || *first < 0) return std::nullopt;

    DecodeOutcome decoded = decode(*stream, options.max_decoded_stream_size);
    if (decoded.status != DecodeStatus::Ok || decoded.stopped_at) return std::nullopt;
    if (static_cast<std::uint64_t>(*first) > decoded.data.size()) return std::nullopt;
    // Written as a subtraction so that the sum cannot overflow; object_stream_bytes_ therefore
    // stays within max_total_object_stream_size.
    if (decoded.data.size() > options.max_total_object_stream_size - object_stream_bytes_) return std::nullopt;
    object_stream_bytes_ += decoded.data.size();

    ObjectStreamContents contents;
    contents.data = std::make_shared<const std::string>(std::move(decoded.data));
    const std::size_t base = static_cast<std::size_t>(*first);
    // Each pair takes at least four bytes, which bounds a hostile /N by the header's size.
    const auto members = static_cast<std::size_t>(std::min<std::int64_t>(*count, static_cast<std::int64_t>(base / 4 + 1)));
    // E.g. /First 20 reserves at most 6 pairs however large /N is.
    contents.members.reserve(members);
    Lexer lexer(std::string_view(*contents.data).substr(0, base));
    // Reading stops at the first malformed pair or one whose offset falls outside the data after
    // /First, keeping the pairs read so far; the check at 640 keeps size minus base from
    // underflowing.
    for (std::int64_t i = 0; i < *count; ++i) {
        const Token member = lexer.next();
        const Token offset = lexer.next();
        if (member.kind != TokenKind::Integer || offset.kind != TokenKind::Integer || member.integer < 0 ||
            member.integer > std::numeric_limits<std::uint32_t>::max() || offset.integer < 0 ||
            static_cast<std::uint64_t>(offset.integer) >= contents.data->size() - base) {
            break;
        }
        const auto member_number = static_cast<std::uint32_t>(member.integer);
        const std::size_t position = base + static_cast<std::size_t>(offset.integer);
        contents.members.emplace_back(member_number, position);
        // For a duplicate object number, offsets keeps the first position, while members keeps
        // every pair.
        contents.offsets.emplace(member_number, position);
    }
    // starts lets read_member find where each member ends: the next distinct offset.
    for (const auto& member : contents.members) contents.starts.push_back(member.second);
    std::sort(contents.starts.begin(), contents.starts.end());
    contents.starts.erase(std::unique(contents.starts.begin(), contents.starts.end()), contents.starts.end());
    // /Extends is recorded only when it is a reference.
    if (const auto extends = dictionary.get("Extends").as_reference()) contents.extends = extends;
    return contents;
}

std::optional<Object> Document::State::read_member(ObjectStreamContents& contents, std::size_t offset) {
    // Members sharing an offset share one value, and each member ends where the next begins:
    // reading all members of a hostile stream costs no more than reading the stream once.
    if (const auto found = contents.parsed.find(offset); found != contents.parsed.end()) return found->second;
    // The end is the next larger distinct start, or the end of the data for the last member; e.g.
    // starts {20, 35, 50} let offset 35 read up to 50.
    const auto next = std::upper_bound(contents.starts.begin(), contents.starts.end(), offset);
    const std::size_t end = next == contents.starts.end() ? contents.data->size() : *next;
    Lexer lexer(std::string_view(*contents.data).substr(0, end), offset);
    ObjectParser parser(lexer, options.max_nesting_depth, &names_);
    auto value = parser.parse();
    // Failures are stored too, so a bad member is parsed only once.
    contents.parsed.emplace(offset, value);
    return value;
}

}  // namespace pdf_reader
