/*
 * Fills DocumentFacts from the trailer and the Info dictionary. read_trailer_facts records the
 * sorted trailer key names and the /ID pair, and, only when /Encrypt is present, the encryption
 * dictionary's id and /P. read_info records the Info id and the text of a fixed set of Info
 * entries. Both resolve references through resolve_optional, bounded by the limits' reference
 * depth, and return the first resolution error; facts written before that error stay written. A
 * value that is missing or of the wrong type is not an error and only leaves its fact unset.
 */
#include "zezav_ivoridovid/model/trailer_facts.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/model/object_string.hpp"
#include "zezav_ivoridovid/model/pdf_text.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

// The Info entries read_info looks up, in this order; no other Info key is read.
constexpr std::array<std::string_view, 9> info_keys = {"Title",   "Author",       "Subject", "Keywords", "Creator",
                                                       "Producer", "CreationDate", "ModDate", "Trapped"};

// The bytes of an /ID array of exactly two strings.
Result<std::optional<std::vector<std::string>>, PdfError> trailer_id(const pdf_reader::Document& document,
                                                                     std::size_t depth) {
    using Id = std::optional<std::vector<std::string>>;
    // Only a resolution error is passed on. Anything that is not a two-element array, including an
    // /ID that is absent or resolves to nothing, gives an empty optional.
    auto array = resolve_optional(document, document.trailer().get("ID"), depth);
    if (!array) return std::move(array).error();
    const pdf_reader::Array* elements = array.value() ? array.value()->as_array() : nullptr;
    if (!elements || elements->size() != 2) return Id();
    std::vector<std::string> id;
    // Each element is resolved on its own, so indirect strings still count. A single non-string
    // element drops the whole pair: for example, [<ab> 5] gives no id.
    for (const pdf_reader::Object& element : *elements) {
        auto resolved = resolve_optional(document, element, depth);
        if (!resolved) return std::move(resolved).error();
        const pdf_reader::PdfString* string = resolved.value() ? resolved.value()->as_string() : nullptr;
        if (!string) return Id();
        // The raw bytes are kept undecoded, as the file holds them.
        id.push_back(string->bytes);
    }
    return Id(std::move(id));
}

}  // namespace

std::optional<PdfError> read_trailer_facts(const pdf_reader::Document& document, const SafetyLimits& limits,
                                           DocumentFacts& facts) {
    const pdf_reader::Dictionary& trailer = document.trailer();
    // Keys are decoded lossily, so any bytes give text, and then sorted so the list does not
    // follow the trailer's own order.
    for (const auto& entry : trailer) facts.trailer_keys.push_back(decode_utf8_lossy(entry.key));
    std::sort(facts.trailer_keys.begin(), facts.trailer_keys.end());

    auto id = trailer_id(document, limits.max_reference_depth);
    // A depth error ends the read here, before any encryption fact is set.
    if (!id) return std::move(id).error();
    facts.trailer_id = std::move(id).value();

    facts.encrypted = contains_key(trailer, "Encrypt");
    // Without /Encrypt, the encryption fields stay as the caller left them.
    if (!facts.encrypted) return std::nullopt;
    // The id is recorded only when /Encrypt is written as a reference; a direct dictionary leaves
    // encryption_id unset.
    if (const auto reference = trailer.get("Encrypt").as_reference()) facts.encryption_id = to_pdf_object_id(*reference);
    // /P comes from the dictionary the document exposes, not from the trailer value itself.
    if (const auto& dictionary = document.encryption_dictionary()) {
        auto p = resolved_integer(document, *dictionary, "P", limits.max_reference_depth);
        if (!p) return std::move(p).error();
        facts.encryption_p = p.value();
    }
    return std::nullopt;
}

std::optional<PdfError> read_info(const pdf_reader::Document& document, const SafetyLimits& limits,
                                  DocumentFacts& facts) {
    const std::size_t depth = limits.max_reference_depth;
    const pdf_reader::Object& entry = document.trailer().get("Info");
    // The id is taken before resolution, so it is recorded even when the reference leads nowhere
    // or to a non-dictionary.
    if (const auto reference = entry.as_reference()) facts.info_id = to_pdf_object_id(*reference);
    auto info = resolve_optional(document, entry, depth);
    if (!info) return std::move(info).error();
    const pdf_reader::Dictionary* dictionary = info.value() ? info.value()->as_dictionary() : nullptr;
    // An Info that is missing or not a dictionary is not an error; it simply records no entries.
    if (!dictionary) return std::nullopt;

    for (const std::string_view key : info_keys) {
        const pdf_reader::Object* value = dictionary->find(key);
        if (!value) continue;
        auto resolved = resolve_optional(document, *value, depth);
        if (!resolved) return std::move(resolved).error();
        // A null value, or a reference to a missing object, is the same as no entry at all.
        if (!resolved.value() || resolved.value()->is_null()) continue;
        const pdf_reader::Object& shown = *resolved.value();
        const pdf_reader::PdfString* string = shown.as_string();
        // Strings are decoded as PDF text. Any other type is kept as its object_string text rather
        // than dropped, so /Title 5 still gives an entry.
        facts.info.emplace(key, string ? decode_pdf_string_text(string->bytes) : object_string(shown));
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
