#include "zezav_ivoridovid/syntax/trailer_ids.hpp"

#include <algorithm>

namespace zezav_ivoridovid {
namespace {

std::optional<std::string> revision_id(const Revision& revision) {
    if (!revision.trailer) return std::nullopt;
    return trailer_id(*revision.trailer);
}

}  // namespace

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

void read_trailer_ids(const std::vector<Revision>& revisions, HeaderSummary& header) {
    if (revisions.empty()) return;
    const auto by_offset = [](const Revision& a, const Revision& b) { return a.offset < b.offset; };
    const auto [first, last] = std::minmax_element(revisions.begin(), revisions.end(), by_offset);
    header.last_trailer_id = revision_id(*last);
    if (header.linearized) {
        header.first_page_trailer_id = revision_id(*first);
        header.first_page_trailer_has_id = header.first_page_trailer_id.has_value();
    }
}

}  // namespace zezav_ivoridovid
