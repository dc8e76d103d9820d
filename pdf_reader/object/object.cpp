/*
 * Implements the PDF value type and its dictionary and stream containers. Scalar kinds live in the
 * inline union, while names, strings, arrays, dictionaries and streams each get one immutable
 * Payload node behind a shared_ptr, so copying an Object only adds a reference. Each factory sets
 * kind_ and then the payload, and the typed accessors test kind_ before asking the variant for its
 * alternative. Dictionary keeps entries in insertion order in a vector and adds a key index once
 * it reaches index_threshold entries.
 */
#include "pdf_reader/object/object.hpp"

#include <memory>
#include <utility>
#include <variant>

namespace pdf_reader {
namespace detail {

// One alternative per payload-carrying kind: std::string for names, PdfString for strings, then
// Array, Dictionary and the boxed Stream.
struct Payload {
    // Streams are boxed: they are several times larger than the other alternatives, and every
    // name, string and array node would otherwise pay for their size.
    std::variant<std::string, PdfString, Array, Dictionary, std::unique_ptr<const Stream>> value;
};

}  // namespace detail

namespace {

// Scalar and null objects have no payload, so they yield nullptr, just as a payload holding
// another alternative does.
template <typename T>
const T* payload_as(const std::shared_ptr<const detail::Payload>& payload) {
    return payload ? std::get_if<T>(&payload->value) : nullptr;
}

// Dictionary::get returns a reference to this shared null for absent keys, so the reference stays
// valid and nothing is allocated per miss.
const Object null_object;

}  // namespace

Object Object::boolean(bool value) {
    Object object;
    object.kind_ = ObjectKind::Boolean;
    object.scalar_.boolean_ = value;
    return object;
}

Object Object::name(std::string bytes) {
    Object object;
    object.kind_ = ObjectKind::Name;
    object.payload_ = std::make_shared<const detail::Payload>(detail::Payload{std::move(bytes)});
    return object;
}

Object Object::string(std::string bytes, bool hexadecimal) {
    Object object;
    object.kind_ = ObjectKind::String;
    object.payload_ = std::make_shared<const detail::Payload>(detail::Payload{PdfString{std::move(bytes), hexadecimal}});
    return object;
}

Object Object::array(Array elements) {
    Object object;
    object.kind_ = ObjectKind::Array;
    object.payload_ = std::make_shared<const detail::Payload>(detail::Payload{std::move(elements)});
    return object;
}

Object Object::dictionary(Dictionary entries) {
    Object object;
    object.kind_ = ObjectKind::Dictionary;
    object.payload_ = std::make_shared<const detail::Payload>(detail::Payload{std::move(entries)});
    return object;
}

Object Object::stream(Stream stream) {
    Object object;
    object.kind_ = ObjectKind::Stream;
    object.payload_ =
        std::make_shared<const detail::Payload>(detail::Payload{std::make_unique<const Stream>(std::move(stream))});
    return object;
}

Object Object::reference(ObjectId id) {
    Object object;
    object.kind_ = ObjectKind::Reference;
    object.scalar_.reference_ = id;
    return object;
}

const std::string* Object::name_payload() const { return payload_as<std::string>(payload_); }

const PdfString* Object::string_payload() const { return payload_as<PdfString>(payload_); }

const Array* Object::array_payload() const { return payload_as<Array>(payload_); }

const Dictionary* Object::dictionary_payload() const { return payload_as<Dictionary>(payload_); }

// Unwraps the box, so callers get the Stream itself rather than the unique_ptr held in the
// variant.
const Stream* Object::stream_payload() const {
    const auto* boxed = payload_as<std::unique_ptr<const Stream>>(payload_);
    return boxed ? boxed->get() : nullptr;
}

const Dictionary* Object::dictionary_or_stream_dictionary() const {
    if (const auto* stream = as_stream()) return &stream->dictionary();
    return as_dictionary();
}

bool Object::is_name(std::string_view bytes) const {
    const auto* name = as_name();
    return name && *name == bytes;
}

// Below index_threshold entries the vector is scanned linearly. The insertion that brings the size
// to the threshold also builds index_ from every key, and after that the map both finds duplicates
// and records new positions. Example: with 15 entries, a new 16th key is pushed and all 16 are
// indexed; a 17th key goes through the emplace at the bottom.
void Dictionary::set(std::string key, Object value) {
    if (entries_.size() < index_threshold) {
        for (auto& entry : entries_) {
            if (entry.key == key) {
                entry.value = std::move(value);
                return;
            }
        }
        entries_.push_back({std::move(key), std::move(value)});
        if (entries_.size() == index_threshold) {
            for (std::uint32_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
        }
        return;
    }
    // The emplace stores the position the new entry would take; for an existing key it returns the
    // stored position instead, and only the value is replaced, so the key keeps its first place.
    const auto [position, inserted] = index_.emplace(key, static_cast<std::uint32_t>(entries_.size()));
    if (!inserted) {
        entries_[position->second].value = std::move(value);
        return;
    }
    entries_.push_back({std::move(key), std::move(value)});
}

const Object* Dictionary::find(std::string_view key) const {
    // Same threshold test as set, so index_ is consulted only once it has been filled.
    if (entries_.size() < index_threshold) {
        for (const auto& entry : entries_) {
            if (entry.key == key) return &entry.value;
        }
        return nullptr;
    }
    const auto position = index_.find(key);
    return position == index_.end() ? nullptr : &entries_[position->second].value;
}

const Object& Dictionary::get(std::string_view key) const {
    const auto* value = find(key);
    return value ? *value : null_object;
}

const std::string* Dictionary::type_name() const { return get("Type").as_name(); }

// storage_ holds the buffer that data_ may view, keeping it alive as long as this stream and any
// Object sharing it.
Stream::Stream(Dictionary dictionary, std::string_view data, std::shared_ptr<const std::string> storage,
               std::optional<std::size_t> data_offset, std::size_t stored_length)
    : dictionary_(std::move(dictionary)),
      data_(data),
      storage_(std::move(storage)),
      data_offset_(data_offset),
      stored_length_(stored_length) {}

}  // namespace pdf_reader
