#pragma once

#include <compare>
#include <string>
#include <utility>
#include <variant>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Identifies a resource so that one reached from several places is examined once: an indirect
// resource by its object id, a direct one by the path text that leads to it.
struct ResourceKey {
    std::variant<PdfObjectId, std::string> value;

    static ResourceKey indirect(PdfObjectId id) { return {id}; }
    static ResourceKey direct(std::string path) { return {std::move(path)}; }

    friend auto operator<=>(const ResourceKey&, const ResourceKey&) = default;
    friend bool operator==(const ResourceKey&, const ResourceKey&) = default;
};

}  // namespace zezav_ivoridovid
