#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf_reader {

// Object number and generation of an indirect object; ordered by number, then generation.
struct ObjectId {
    std::uint32_t number = 0;
    std::uint16_t generation = 0;
    friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

enum class ObjectKind : std::uint8_t { Null, Boolean, Integer, Real, Name, String, Array, Dictionary, Stream, Reference };

class Object;
class Dictionary;
class Stream;
using Array = std::vector<Object>;

// A string object: its bytes and whether it was written as <hex> rather than (literal).
struct PdfString {
    std::string bytes;
    bool hexadecimal = false;
};

namespace detail {
struct Payload;
}

// One PDF value. Copies are cheap: compound values, names and strings share one immutable node.
class Object {
public:
    Object() = default;  // the null object

    static Object boolean(bool value);
    static Object integer(std::int64_t value) {
        Object object;
        object.kind_ = ObjectKind::Integer;
        object.scalar_.integer_ = value;
        return object;
    }
    static Object real(float value) {
        Object object;
        object.kind_ = ObjectKind::Real;
        object.scalar_.real_ = value;
        return object;
    }
    static Object name(std::string bytes);
    static Object string(std::string bytes, bool hexadecimal = false);
    static Object array(Array elements);
    static Object dictionary(Dictionary entries);
    static Object stream(Stream stream);
    static Object reference(ObjectId id);

    ObjectKind kind() const { return kind_; }
    bool is_null() const { return kind_ == ObjectKind::Null; }
    bool is_boolean() const { return kind_ == ObjectKind::Boolean; }
    bool is_integer() const { return kind_ == ObjectKind::Integer; }
    bool is_real() const { return kind_ == ObjectKind::Real; }
    bool is_number() const { return is_integer() || is_real(); }
    bool is_name() const { return kind_ == ObjectKind::Name; }
    bool is_string() const { return kind_ == ObjectKind::String; }
    bool is_array() const { return kind_ == ObjectKind::Array; }
    bool is_dictionary() const { return kind_ == ObjectKind::Dictionary; }
    bool is_stream() const { return kind_ == ObjectKind::Stream; }
    bool is_reference() const { return kind_ == ObjectKind::Reference; }

    // Typed access: empty (or nullptr) when the object is of another kind. The kind is checked
    // here, in line, because every pass asks these questions of every value it meets.
    std::optional<bool> as_boolean() const {
        if (kind_ != ObjectKind::Boolean) return std::nullopt;
        return scalar_.boolean_;
    }
    std::optional<std::int64_t> as_integer() const {
        if (kind_ != ObjectKind::Integer) return std::nullopt;
        return scalar_.integer_;
    }
    std::optional<float> as_real() const {
        if (kind_ != ObjectKind::Real) return std::nullopt;
        return scalar_.real_;
    }
    std::optional<double> as_number() const {  // integer or real
        if (kind_ == ObjectKind::Integer) return static_cast<double>(scalar_.integer_);
        if (kind_ == ObjectKind::Real) return static_cast<double>(scalar_.real_);
        return std::nullopt;
    }
    // Name bytes after #-decoding, without the '/'.
    const std::string* as_name() const { return kind_ == ObjectKind::Name ? name_payload() : nullptr; }
    const PdfString* as_string() const { return kind_ == ObjectKind::String ? string_payload() : nullptr; }
    const Array* as_array() const { return kind_ == ObjectKind::Array ? array_payload() : nullptr; }
    // A dictionary only, not a stream's.
    const Dictionary* as_dictionary() const {
        return kind_ == ObjectKind::Dictionary ? dictionary_payload() : nullptr;
    }
    const Stream* as_stream() const { return kind_ == ObjectKind::Stream ? stream_payload() : nullptr; }
    std::optional<ObjectId> as_reference() const {
        if (kind_ != ObjectKind::Reference) return std::nullopt;
        return scalar_.reference_;
    }

    // The dictionary of a dictionary or of a stream.
    const Dictionary* dictionary_or_stream_dictionary() const;

    // True when this is the name `bytes`.
    bool is_name(std::string_view bytes) const;

private:
    const std::string* name_payload() const;
    const PdfString* string_payload() const;
    const Array* array_payload() const;
    const Dictionary* dictionary_payload() const;
    const Stream* stream_payload() const;

    ObjectKind kind_ = ObjectKind::Null;
    union {
        bool boolean_;
        std::int64_t integer_;
        float real_;
        ObjectId reference_;
    } scalar_{};
    std::shared_ptr<const detail::Payload> payload_;
};

// Dictionary entries in the order they were written. Setting a key that is already present
// replaces its value but keeps its first position.
class Dictionary {
public:
    struct Entry {
        std::string key;
        Object value;
    };

    void set(std::string key, Object value);
    // Releases the growth slack of a dictionary that is complete.
    void shrink_to_fit() { entries_.shrink_to_fit(); }

    const Object* find(std::string_view key) const;  // nullptr when absent
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The value, or the null object when absent.
    const Object& get(std::string_view key) const;
    // The /Type name, when /Type is directly a name.
    const std::string* type_name() const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Large dictionaries get a key index so that building and lookup stay fast.
    static constexpr std::size_t index_threshold = 16;

    std::vector<Entry> entries_;
    std::map<std::string, std::uint32_t, std::less<>> index_;
};

// A stream: its dictionary and its stored (still encoded, already decrypted) bytes.
class Stream {
public:
    Stream() = default;
    // `data` must stay valid as long as `storage` lives (it usually points into it).
    Stream(Dictionary dictionary, std::string_view data, std::shared_ptr<const std::string> storage,
           std::optional<std::size_t> data_offset, std::size_t stored_length);

    const Dictionary& dictionary() const { return dictionary_; }
    // The stream's data before any filter is applied (decrypted when the document is encrypted).
    std::string_view data() const { return data_; }
    // Byte offset in the input where the data starts, when the stream was read from the file itself
    // (streams have no such offset inside decoded data).
    std::optional<std::size_t> data_offset() const { return data_offset_; }
    // Number of data bytes in the input, before decryption.
    std::size_t stored_length() const { return stored_length_; }

private:
    Dictionary dictionary_;
    std::string_view data_;
    std::shared_ptr<const std::string> storage_;
    std::optional<std::size_t> data_offset_;
    std::size_t stored_length_ = 0;
};

}  // namespace pdf_reader
