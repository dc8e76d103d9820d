/*
 * Decides whether two PDF values mean the same by recursion. operator() starts equivalent at depth
 * 0, and equivalent resolves both sides, compares scalars directly and walks arrays element by
 * element. It hands dictionaries and stream dictionaries to equivalent_dictionaries, which calls
 * back into equivalent one level deeper. Stream data is decoded and compared last, only once the
 * dictionaries agree. equal_pairs_ lives as long as the object, so later calls on the same
 * instance reuse the pairs of indirect objects that earlier calls proved equivalent.
 */
#include "zezav_ivoridovid/icc_based/equivalent_objects.hpp"

#include <map>
#include <string_view>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid::icc_based {
namespace {

bool describes_encoding(std::string_view key) {
    return key == "Length" || key == "Filter" || key == "DecodeParms" || key == "DL";
}

}  // namespace

Result<bool, PdfError> EquivalentObjects::operator()(const pdf_reader::Object& a, const pdf_reader::Object& b) {
    return equivalent(a, b, 0);
}

Result<bool, PdfError> EquivalentObjects::equivalent(const pdf_reader::Object& a, const pdf_reader::Object& b,
                                                     std::size_t depth) {
    // Depth grows by one per array element or dictionary entry, not per reference: with a limit of
    // 2, depths 0 to 2 compare and a value at depth 3 fails. A pair is remembered only after its
    // comparison ends, so a reference cycle is stopped by this limit and gives ReferenceDepth.
    const std::size_t limit = limits_.max_reference_depth;
    if (depth > limit) return PdfError{PdfError::ReferenceDepth{limit}};
    const auto a_id = a.as_reference();
    const auto b_id = b.as_reference();
    // Two references to one object are equal without resolving it; a remembered pair matches only
    // in the order (a, b) it was stored.
    if (a_id && b_id && (*a_id == *b_id || equal_pairs_.contains({*a_id, *b_id}))) return true;

    auto left = resolve_optional(document_, a, limit);
    if (!left) return std::move(left).error();
    auto right = resolve_optional(document_, b, limit);
    if (!right) return std::move(right).error();
    // A side that resolves to nothing is compared as a default-constructed Object.
    const pdf_reader::Object x = left.value().value_or(pdf_reader::Object());
    const pdf_reader::Object y = right.value().value_or(pdf_reader::Object());
    if (x.kind() != y.kind()) return false;

    bool same = false;
    switch (x.kind()) {
        case pdf_reader::ObjectKind::Null: same = true; break;
        case pdf_reader::ObjectKind::Boolean: same = x.as_boolean() == y.as_boolean(); break;
        case pdf_reader::ObjectKind::Integer: same = x.as_integer() == y.as_integer(); break;
        case pdf_reader::ObjectKind::Real: same = x.as_real() == y.as_real(); break;
        case pdf_reader::ObjectKind::Name: same = *x.as_name() == *y.as_name(); break;
        case pdf_reader::ObjectKind::String:
            same = x.as_string()->bytes == y.as_string()->bytes &&
                   x.as_string()->hexadecimal == y.as_string()->hexadecimal;
            break;
        case pdf_reader::ObjectKind::Array: {
            const pdf_reader::Array& first = *x.as_array();
            const pdf_reader::Array& second = *y.as_array();
            same = first.size() == second.size();
            // Stops at the first unequal element; an error from any element ends the whole
            // comparison.
            for (std::size_t i = 0; same && i < first.size(); ++i) {
                auto element = equivalent(first[i], second[i], depth + 1);
                if (!element) return element;
                same = element.value();
            }
            break;
        }
        case pdf_reader::ObjectKind::Dictionary: {
            auto entries = equivalent_dictionaries(*x.as_dictionary(), *y.as_dictionary(), false, depth);
            if (!entries) return entries;
            same = entries.value();
            break;
        }
        case pdf_reader::ObjectKind::Stream: {
            auto entries =
                equivalent_dictionaries(x.as_stream()->dictionary(), y.as_stream()->dictionary(), true, depth);
            if (!entries) return entries;
            same = entries.value() && equal_stream_data(*x.as_stream(), *y.as_stream());
            break;
        }
        case pdf_reader::ObjectKind::Reference: break;  // resolution leaves none
    }
    // Only pairs where both sides were references are remembered, and only on success, so an
    // unequal pair is compared afresh each time.
    if (same && a_id && b_id) equal_pairs_.insert({*a_id, *b_id});
    return same;
}

Result<bool, PdfError> EquivalentObjects::equivalent_dictionaries(const pdf_reader::Dictionary& a,
                                                                  const pdf_reader::Dictionary& b, bool skip_encoding,
                                                                  std::size_t depth) {
    // Holds the keys of b, without the encoding keys when comparing streams; for a repeated key
    // emplace keeps the first value. Example: a {/N 3 /Length 10} and b {/N 3 /Length 7 /Filter
    // /FlateDecode} as streams leave others = {N}, so one comparison is made and the result is
    // true.
    std::map<std::string_view, const pdf_reader::Object*> others;
    for (const auto& [key, value] : b) {
        if (!(skip_encoding && describes_encoding(key))) others.emplace(key, &value);
    }
    std::size_t compared = 0;
    for (const auto& [key, value] : a) {
        if (skip_encoding && describes_encoding(key)) continue;
        const auto other = others.find(key);
        if (other == others.end()) return false;
        auto same = equivalent(value, *other->second, depth + 1);
        if (!same || !same.value()) return same;
        ++compared;
    }
    // Each counted key of a matched one in b, so equal counts mean b has no entry that a lacks.
    return compared == others.size();
}

bool EquivalentObjects::equal_stream_data(const pdf_reader::Stream& a, const pdf_reader::Stream& b) const {
    // Any status other than Ok, including data beyond max_decoded_stream_size, makes the streams
    // unequal rather than raising an error; b is not decoded when a fails.
    const auto first = document_.decode(a, limits_.max_decoded_stream_size);
    if (first.status != pdf_reader::DecodeStatus::Ok) return false;
    const auto second = document_.decode(b, limits_.max_decoded_stream_size);
    return second.status == pdf_reader::DecodeStatus::Ok && first.data == second.data;
}

}  // namespace zezav_ivoridovid::icc_based
