/*
 * Joins the bytes of every string element of the trailer's /ID array and skips elements that are
 * not strings. A missing or non-array /ID gives nothing, and an empty array gives an empty string.
 */
#include "zezav_ivoridovid/syntax/trailer_ids.hpp"

namespace zezav_ivoridovid {
std::optional<std::string> trailer_id(const RawValue& trailer) {
    const RawValue* id = trailer.dictionary_value("ID");
    const auto* elements = id != nullptr ? id->get_if<RawArray>() : nullptr;
    if (elements == nullptr) return std::nullopt;
    std::string bytes;
    for (const RawValue& element : *elements) {
        if (const auto* string = element.get_if<RawString>()) bytes += string->bytes;
    }
    return bytes;
}

}  // namespace zezav_ivoridovid
