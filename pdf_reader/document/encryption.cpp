/*
 * Turns the trailer's /Encrypt dictionary into a standard security handler and applies it to
 * objects as they are loaded. open_encryption resolves the dictionary and the first /ID string,
 * builds the handler's parameters through encryption_parameters, and on success stores the handler
 * in security_. It then clears every slot and cached object stream, because anything read before
 * that point was read undecrypted. decrypt walks an object recursively, passing strings and stream
 * data to the handler with the enclosing object's number and generation. The encryption dictionary
 * itself, cross-reference streams and, when the handler says so, metadata streams pass through
 * unchanged.
 */
#include <utility>

#include "pdf_reader/document/document_state.hpp"
#include "pdf_reader/document/filter_steps.hpp"

namespace pdf_reader {
namespace {

// Gives the empty string when the key is missing or its value is not a string.
std::string string_entry(const Dictionary& dictionary, std::string_view key) {
    const PdfString* value = dictionary.get(key).as_string();
    return value ? value->bytes : std::string();
}

std::string name_entry(const Dictionary& dictionary, std::string_view key, std::string fallback) {
    const std::string* value = dictionary.get(key).as_name();
    return value ? *value : fallback;
}

// Values outside ±2^30 give the fallback instead of wrapping on the cast to int; e.g. a /Length of
// 5000000000 reads as the default 40.
int int_entry(const Dictionary& dictionary, std::string_view key, int fallback) {
    const auto value = dictionary.get(key).as_integer();
    if (!value || *value < -(1LL << 30) || *value > (1LL << 30)) return fallback;
    return static_cast<int>(*value);
}

EncryptionParameters encryption_parameters(const Dictionary& dictionary) {
    EncryptionParameters parameters;
    parameters.filter = name_entry(dictionary, "Filter", "");
    parameters.v = int_entry(dictionary, "V", 0);
    parameters.r = int_entry(dictionary, "R", 0);
    parameters.length_bits = int_entry(dictionary, "Length", 40);
    parameters.o = string_entry(dictionary, "O");
    parameters.u = string_entry(dictionary, "U");
    parameters.oe = string_entry(dictionary, "OE");
    parameters.ue = string_entry(dictionary, "UE");
    parameters.perms = string_entry(dictionary, "Perms");
    // /P skips the range check of int_entry and defaults to 0 when absent or not an integer.
    parameters.p = dictionary.get("P").as_integer().value_or(0);
    parameters.encrypt_metadata = dictionary.get("EncryptMetadata").as_boolean().value_or(true);
    if (const Dictionary* filters = dictionary.get("CF").as_dictionary()) {
        for (const auto& [name, value] : *filters) {
            const Dictionary* filter = value.as_dictionary();
            if (!filter) continue;
            // A crypt filter /Length of 128 becomes 16 and a /Length of 16 stays 16; anything
            // below 40, including the default 0, is taken as a byte count.
            int length = int_entry(*filter, "Length", 0);
            if (length >= 40) length /= 8;  // some writers give the key length in bits
            parameters.crypt_filters[name] = CryptFilterSpec{name_entry(*filter, "CFM", "None"), length};
        }
    }
    parameters.stream_filter = name_entry(dictionary, "StmF", "Identity");
    parameters.string_filter = name_entry(dictionary, "StrF", "Identity");
    return parameters;
}

}  // namespace

void Document::State::open_encryption() {
    const Object& entry = xref.trailer.get("Encrypt");
    // With no /Encrypt entry, security_ stays empty and decrypt returns every object unchanged.
    if (entry.is_null()) return;
    encrypted = true;
    // Nothing is decrypted yet, so the dictionary reads as stored.
    const Object dictionary = resolve(entry);
    // encrypted stays true on this and the later failures, with decryption_error set and no
    // handler, so objects still come back undecrypted.
    if (!dictionary.is_dictionary()) {
        decryption_error = "the /Encrypt entry is not a dictionary";
        return;
    }
    encryption_dictionary = *dictionary.as_dictionary();
    // Only an indirect /Encrypt gives an id; a direct dictionary leaves encryption_id_ empty,
    // which no object id equals in decrypt.
    encryption_id_ = entry.as_reference();

    std::string first_id;
    // A missing, empty or non-string /ID passes an empty string to the handler.
    if (const Object ids = resolve(xref.trailer.get("ID")); ids.is_array() && !ids.as_array()->empty()) {
        const Object first = resolve(ids.as_array()->front());
        if (const PdfString* bytes = first.as_string()) first_id = bytes->bytes;
    }
    auto handler = StandardSecurityHandler::open(encryption_parameters(*encryption_dictionary), first_id);
    if (auto* error = std::get_if<std::string>(&handler)) {
        decryption_error = std::move(*error);
        return;
    }
    security_.emplace(std::move(std::get<StandardSecurityHandler>(handler)));
    // Whatever was read to get here was read without decryption.
    slots_.assign(slots_.size(), Slot{});
    // Cached object streams hold data decoded from the same undecrypted reads, and their byte
    // count is reset so the size budget starts over.
    object_streams_.clear();
    object_stream_bytes_ = 0;
}

Object Document::State::decrypt(ObjectId id, Object object) const {
    // The encryption dictionary's own strings are left as read.
    if (!security_ || id == encryption_id_) return object;
    switch (object.kind()) {
        case ObjectKind::String: {
            const PdfString& string = *object.as_string();
            return Object::string(security_->decrypt_string(id.number, id.generation, string.bytes), string.hexadecimal);
        }
        case ObjectKind::Array: {
            Array elements;
            elements.reserve(object.as_array()->size());
            // Nested strings are decrypted with the number and generation of the enclosing
            // indirect object, not a number of their own.
            for (const Object& element : *object.as_array()) elements.push_back(decrypt(id, element));
            return Object::array(std::move(elements));
        }
        case ObjectKind::Dictionary: {
            const Dictionary& source = *object.as_dictionary();
            // A signature's /Contents is stored in the clear so that the signed bytes stay intact.
            const bool signature = source.contains("ByteRange");
            Dictionary decrypted;
            for (const auto& [key, value] : source) {
                decrypted.set(key, signature && key == "Contents" ? value : decrypt(id, value));
            }
            return Object::dictionary(std::move(decrypted));
        }
        case ObjectKind::Stream: {
            const Stream& stream = *object.as_stream();
            const std::string* type = stream.dictionary().type_name();
            // Cross-reference streams, and metadata streams when the handler does not encrypt
            // metadata, are returned whole, dictionary included.
            const bool stored_in_clear =
                (type && *type == "XRef") || (type && *type == "Metadata" && !security_->encrypts_metadata());
            if (stored_in_clear) return object;
            // The stream's dictionary is decrypted like any other, so strings inside it change
            // too.
            Object dictionary = decrypt(id, Object::dictionary(stream.dictionary()));
            // The resolver returns values unchanged, so only a direct /Filter and /DecodeParms are
            // searched for a /Crypt filter; otherwise nullopt reaches the handler.
            const auto crypt_filter = crypt_filter_name(stream.dictionary(), [](const Object& value) { return value; });
            // The decrypted bytes get their own shared storage for the new Stream to view; the
            // original data offset and stored length are carried over.
            auto storage = std::make_shared<const std::string>(security_->decrypt_stream(
                id.number, id.generation, stream.data(),
                crypt_filter ? std::optional<std::string_view>(*crypt_filter) : std::nullopt));
            const std::string_view data = *storage;
            return Object::stream(
                Stream(*dictionary.as_dictionary(), data, std::move(storage), stream.data_offset(), stream.stored_length()));
        }
        default:
            return object;
    }
}

}  // namespace pdf_reader
