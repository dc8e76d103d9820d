/*
 * Looks up keys by scanning dictionary entries from last to first, so among duplicate keys the
 * last one written wins; a non-dictionary gives nullptr.
 */
#include "zezav_ivoridovid/syntax/raw_value.hpp"

namespace zezav_ivoridovid {

const RawValue* RawValue::dictionary_value(std::string_view key) const {
    const auto* dictionary = get_if<RawDictionary>();
    if (dictionary == nullptr) return nullptr;
    for (auto entry = dictionary->rbegin(); entry != dictionary->rend(); ++entry) {
        if (entry->key == key) return &entry->value;
    }
    return nullptr;
}

}  // namespace zezav_ivoridovid
