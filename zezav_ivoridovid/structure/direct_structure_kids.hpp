#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/role_map.hpp"

namespace zezav_ivoridovid {

// A kid of a structure element that is itself a structure element.
struct StructureKid {
    pdf_reader::Object element;            // a dictionary
    std::optional<PdfObjectId> id;         // when the kid is indirect
    std::string written_type;              // its /S
    std::optional<std::string_view> type;  // /S resolved through the role map

    const pdf_reader::Dictionary& dictionary() const { return *element.as_dictionary(); }
};

// The entries of the element's /K (a single object or an array, at most max_object_count
// entries examined) that resolve to dictionaries with a name /S, in order. MCIDs and
// marked-content or object references are not structure kids. Only the depth error fails.
Result<std::vector<StructureKid>, PdfError> direct_structure_kids(const pdf_reader::Document& document,
                                                                  const pdf_reader::Dictionary& element,
                                                                  const RoleMap& role_map, const SafetyLimits& limits);

// True when some direct structure kid satisfies `predicate`.
template <typename Predicate>
Result<bool, PdfError> any_direct_structure_kid(const pdf_reader::Document& document,
                                                const pdf_reader::Dictionary& element, const RoleMap& role_map,
                                                const SafetyLimits& limits, Predicate&& predicate) {
    auto kids = direct_structure_kids(document, element, role_map, limits);
    if (!kids) return std::move(kids).error();
    for (const StructureKid& kid : kids.value()) {
        if (predicate(kid)) return true;
    }
    return false;
}

}  // namespace zezav_ivoridovid
