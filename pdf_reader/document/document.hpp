#pragma once

// pdf_reader: reads the object model of a PDF file held in memory.
//
//   auto loaded = pdf_reader::Document::load(bytes);               // bytes: the whole file
//   if (auto* error = std::get_if<pdf_reader::LoadError>(&loaded)) ... error->message ...
//   const pdf_reader::Document& document = std::get<pdf_reader::Document>(loaded);
//   document.version();                     // "1.7", from the %PDF- header
//   document.trailer().get("Root");         // the newest trailer dictionary
//   document.object({12, 0});               // one object of the table, loaded on first use
//   for (auto id : document.object_ids())   // the whole table, ascending ids
//   document.decode(*object.as_stream(), cap);   // filters applied, output capped
//
// Objects are immutable values that share their nodes; they stay valid after the document is
// gone. Encrypted files are decrypted with the empty user password while objects load. A
// document caches what it loads and is not safe to use from several threads at once.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pdf_reader/document/xref_entry.hpp"
#include "pdf_reader/filters/filter_chain.hpp"
#include "pdf_reader/object/object.hpp"

namespace pdf_reader {

struct LoadOptions {
    static constexpr std::size_t default_max_decoded_stream_size = 32u << 20;

    // Cap on the decoded size of the streams read while loading (object and cross-reference streams).
    std::size_t max_decoded_stream_size = default_max_decoded_stream_size;
    // Deepest nesting of arrays and dictionaries read in one object.
    std::size_t max_nesting_depth = 256;
    // Most cross-reference sections followed through /Prev and /XRefStm.
    std::size_t max_xref_sections = 1024;
    // Decoded object streams are kept while the document lives, up to this many bytes in total;
    // an object stream beyond it is unreadable.
    std::size_t max_total_object_stream_size = 256u << 20;
    // Most cross-reference entries over all sections; each costs memory whether or not it is used.
    std::size_t max_xref_entries = 10'000'000;
};

// Why a file was refused: its header, startxref, cross-reference data or trailer cannot be read.
struct LoadError {
    std::string message;
};

class Document {
public:
    static std::variant<Document, LoadError> load(std::shared_ptr<const std::string> bytes,
                                                  const LoadOptions& options = {});
    // Copies the bytes.
    static std::variant<Document, LoadError> load(std::string_view bytes, const LoadOptions& options = {});

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    // Header version text, e.g. "1.4"; empty when the file starts with "%PDF-" and no version.
    const std::string& version() const;
    // Position of "%PDF-" in the input; written offsets count from there.
    std::size_t header_offset() const;
    const std::string& bytes() const;

    const Dictionary& trailer() const;
    // The cross-reference entries in ascending object number (free ones included).
    const std::vector<XrefEntry>& xref_entries() const;
    // The newest cross-reference section is a cross-reference stream.
    bool xref_from_stream() const;

    // The object with this id, when the cross-reference table has it in use and it can be read.
    std::optional<Object> object(ObjectId id) const;
    // Follows references (a bounded chain); the null object when one cannot be resolved.
    Object resolve(const Object& object) const;
    // Ids of every object of the table that can be read, ascending. Loads all objects.
    const std::vector<ObjectId>& object_ids() const;
    std::size_t size() const { return object_ids().size(); }
    // Loads every object. When it returns true, nothing is left to load: object(), resolve() and
    // decode() only read from then on and may be called from several threads at once.
    bool load_every_object() const;

    // The trailer has an /Encrypt entry that is not null.
    bool encrypted() const;
    // The resolved /Encrypt dictionary (never decrypted itself).
    const std::optional<Dictionary>& encryption_dictionary() const;
    // Why an encrypted document could not be decrypted; its strings and streams then stay as stored.
    const std::optional<std::string>& decryption_error() const;

    // Applies the stream's /Filter chain (with /DecodeParms) under a byte cap. Output beyond the cap
    // is DecodeStatus::TooLarge; image filters stop decoding before them.
    DecodeOutcome decode(const Stream& stream, std::size_t cap = LoadOptions::default_max_decoded_stream_size) const;

    class State;

private:
    explicit Document(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace pdf_reader
