#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zezav_ivoridovid {

// Hostile content can repeat one offending operator millions of times; the lists that collect
// such findings must stay small without changing what aggregation reports from them.
inline constexpr std::size_t retained_finding_count = 256;

// Appends `entry` unless the list already holds `retained_finding_count` entries. Beyond that only
// the first entry that differs from the front is added: aggregation reads the first entry and
// whether every entry equals it, and both answers stay as they would be for the whole list. A
// differing entry exists among the kept ones exactly when the last kept one differs or the first
// `retained_finding_count` entries already held one, so one comparison decides.
template <typename T>
void append_retained(std::vector<T>& list, T entry) {
    if (list.size() < retained_finding_count) {
        list.push_back(std::move(entry));
        return;
    }
    if (list.back() == list.front() && !(entry == list.front())) list.push_back(std::move(entry));
}

// Keeps the first label of each name, holding at most `limit` names: the smallest ones, so that a
// message listing the map in name order lists the first names of the whole map.
inline constexpr std::size_t retained_name_count = 4096;

inline void insert_first_label(std::map<std::string, std::string>& map, std::string name, const std::string& label,
                               std::size_t limit = retained_name_count) {
    if (map.contains(name)) return;
    if (map.size() >= limit) {
        auto last = std::prev(map.end());
        if (!(name < last->first)) return;
        map.erase(last);
    }
    map.emplace(std::move(name), label);
}

}  // namespace zezav_ivoridovid
