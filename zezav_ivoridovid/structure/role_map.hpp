#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// Role map entries: structure type name to the name it stands for.
using RoleMapping = std::map<std::string, std::string, std::less<>>;

// The StructTreeRoot /RoleMap, from structure type names to other names, and what it makes of
// the names it maps. Everything is worked out once on construction, in time proportional to
// the number of entries (times a logarithm), however the entries chain or circle.
class RoleMap {
public:
    RoleMap() = default;
    explicit RoleMap(const RoleMapping& mapping);

    // The /RoleMap of `struct_tree_root` when it resolves to a dictionary: its entries whose
    // value resolves to a name, examining at most max_object_count entries. Only the depth error
    // of a resolution fails.
    static Result<RoleMap, PdfError> read(const pdf_reader::Document& document,
                                          const pdf_reader::Dictionary& struct_tree_root, const SafetyLimits& limits);

    // Following the mapping from some name comes back to a name already passed. Standard types
    // are followed like any other name here, so { /P /P } is a circle.
    bool has_cycle() const { return has_cycle_; }
    // Some standard type is mapped to a name other than itself.
    bool remaps_standard_type() const { return remaps_standard_type_; }

    // A standard type stands for itself; any other name for the first standard type its chain
    // of mappings reaches. None when the chain ends at an unmapped name or runs in a circle.
    // A chain passes each entry at most once, so it is bounded by the entry count.
    std::optional<std::string_view> resolved_standard_type(std::string_view name) const;

private:
    struct Entry {
        std::string target;
        std::optional<std::string_view> resolved;  // for names that are not standard types
    };

    void resolve_chains();
    void find_cycle();

    std::map<std::string, Entry, std::less<>> entries_;
    bool has_cycle_ = false;
    bool remaps_standard_type_ = false;
};

}  // namespace zezav_ivoridovid
