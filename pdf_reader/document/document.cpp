/*
 * Loads a document in a fixed order: it finds the header and the startxref offset, builds the
 * State, reads the cross-reference under limits taken from LoadOptions, hands that to the State,
 * and then sets up decryption. Every accessor forwards to the State, which loads and caches
 * objects on demand. This is why the const methods can still change cached data through the
 * pointer.
 */
#include "pdf_reader/document/document.hpp"

#include <utility>

#include "pdf_reader/document/document_state.hpp"

namespace pdf_reader {

std::variant<Document, LoadError> Document::load(std::string_view bytes, const LoadOptions& options) {
    // Copies the view into a shared string that the document owns.
    return load(std::make_shared<const std::string>(bytes), options);
}

std::variant<Document, LoadError> Document::load(std::shared_ptr<const std::string> bytes, const LoadOptions& options) {
    if (!bytes) return LoadError{"no input"};
    auto header = find_header(*bytes);
    if (!header) return LoadError{"no %PDF-x.y header in the first kilobyte"};
    const auto startxref = find_startxref(*bytes);
    if (!startxref) return LoadError{"no readable startxref offset"};

    // The State is built before the cross-reference is read because indirect_context hands out
    // pointers into it and a lambda capturing it. The unique_ptr keeps its address fixed when the
    // Document is later moved.
    auto state = std::make_unique<State>(std::move(bytes), options, std::move(*header));
    CrossReferenceLimits limits;
    limits.max_sections = options.max_xref_sections;
    limits.max_decoded_size = options.max_decoded_stream_size;
    limits.max_entries = options.max_xref_entries;
    // Offsets are read relative to where "%PDF-" was found.
    auto cross_reference = read_cross_reference(*startxref, state->header.offset, state->indirect_context(), limits);
    if (auto* error = std::get_if<std::string>(&cross_reference)) return LoadError{std::move(*error)};
    // adopt fills the entry table and slots that State::load searches, so nothing can load before
    // this step.
    state->adopt(std::move(std::get<CrossReference>(cross_reference)));
    state->open_encryption();
    return Document(std::move(state));
}

Document::Document(std::unique_ptr<State> state) : state_(std::move(state)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

const std::string& Document::version() const { return state_->header.version; }
std::size_t Document::header_offset() const { return state_->header.offset; }
const std::string& Document::bytes() const { return *state_->input; }
const Dictionary& Document::trailer() const { return state_->xref.trailer; }
const std::vector<XrefEntry>& Document::xref_entries() const { return state_->xref.entries; }
bool Document::xref_from_stream() const { return state_->xref.from_stream; }
// Loads and caches the object on first use; a generation that differs from the table's gives
// empty.
std::optional<Object> Document::object(ObjectId id) const { return state_->load(id); }
Object Document::resolve(const Object& object) const { return state_->resolve(object); }
// The first call loads every object of the table.
const std::vector<ObjectId>& Document::object_ids() const { return state_->all_ids(); }
bool Document::load_every_object() const { return state_->load_all(); }
bool Document::encrypted() const { return state_->encrypted; }
const std::optional<Dictionary>& Document::encryption_dictionary() const { return state_->encryption_dictionary; }
const std::optional<std::string>& Document::decryption_error() const { return state_->decryption_error; }
DecodeOutcome Document::decode(const Stream& stream, std::size_t cap) const { return state_->decode(stream, cap); }

}  // namespace pdf_reader
