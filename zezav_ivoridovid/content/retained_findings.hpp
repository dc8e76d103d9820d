#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Hostile content can repeat one offending operator millions of times; the lists that collect
// such findings must stay small without changing what aggregation reports from them.
inline constexpr std::size_t retained_finding_count = 256;

// Appends `entry` while the list holds fewer than `retained_finding_count` entries; beyond them
// only the first later entry and, after it, the first that differs from that one. Aggregation
// reads the first entry and whether every entry equals it, and both answers stay as they would be
// for the whole list: when some entry differs from the first, one of the kept ones does. The
// rule also merges: appending the kept entries of one list to another (as page ranges executed
// apart are joined) keeps exactly what appending the whole list would, whatever the other's first
// entry, because the kept tail holds the first entry that differs from any given value.
// A rule failure dropped is still counted, on the last kept entry, so a report can say how many
// findings there were.
template <typename T>
void append_retained(std::vector<T>& list, T entry) {
    if (list.size() <= retained_finding_count ||
        (list.size() == retained_finding_count + 1 && !(entry == list[retained_finding_count]))) {
        list.push_back(std::move(entry));
    } else if constexpr (std::is_same_v<T, RuleFailure>) {
        list.back().unkept_after += 1 + entry.unkept_after;
    }
}

// The list holds all it will keep: building another entry for it is wasted.
template <typename T>
bool retained_list_is_full(const std::vector<T>& list) {
    return list.size() >= retained_finding_count + 2;
}

// Counts a finding left unbuilt because its list is full.
inline void count_unkept(std::vector<RuleFailure>& list) { ++list.back().unkept_after; }

// Keeps the first label of each name, holding at most `limit` names: the smallest ones, so that a
// message listing the map in name order lists the first names of the whole map.
inline constexpr std::size_t retained_name_count = 4096;

template <typename Label>
void insert_first_label(std::map<std::string, Label>& map, std::string name, const Label& label,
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
