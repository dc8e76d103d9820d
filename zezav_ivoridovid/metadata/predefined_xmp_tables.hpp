#pragma once

#include <array>
#include <span>
#include <string_view>

// The built-in XMP tables, generated from data/xmp_properties at build time.
namespace zezav_ivoridovid::predefined_xmp {

struct PredefinedXmpProperty {
    std::string_view namespace_uri;
    std::string_view name;
    std::string_view value_type;  // as the table writes it, e.g. "seq integer"
};

struct XmpStructureField {
    std::string_view name;
    std::string_view value_type;
};

struct XmpStructureType {
    std::string_view key;              // e.g. "dimensions"
    std::string_view field_namespace;  // the namespace every field must use
    std::span<const XmpStructureField> fields;
};

// Each block is sorted by namespace URI, then name.
extern const std::array<PredefinedXmpProperty, 172> base_predefined_xmp_properties;
// Applies only when the packet declares PDF/A part 2 or 3; searched before the base block.
extern const std::array<PredefinedXmpProperty, 110> part_2_or_3_predefined_xmp_properties;

extern const std::array<XmpStructureType, 20> builtin_xmp_structure_types;

}  // namespace zezav_ivoridovid::predefined_xmp
