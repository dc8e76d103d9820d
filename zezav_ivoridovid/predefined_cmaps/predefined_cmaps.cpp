/*
 * Looks up built-in CMaps by name with a binary search over the name-sorted table, and decodes
 * their packed sections into records. section_records reads three LEB128 numbers per record and
 * rebuilds the absolute low, high and value from the running previous high and expected value.
 */
#include "zezav_ivoridovid/predefined_cmaps/predefined_cmaps.hpp"

#include <algorithm>
#include <cstddef>

namespace zezav_ivoridovid::predefined_cmaps {
namespace {

// The generator writes well-formed records; reading stops quietly at anything else all the same.
class RecordReader {
public:
    explicit RecordReader(std::string_view data) : data_(data) {}

    bool at_end() const { return position_ >= data_.size(); }

    bool next(std::uint64_t& value) {
        value = 0;
        // Base-128, least significant group first: bytes 0x96 0x01 give 22 + 1 * 128 = 150. A
        // number still unfinished after ten bytes, or at the end of the data, yields false.
        for (unsigned shift = 0; shift < 64 && position_ < data_.size(); shift += 7) {
            const auto byte = static_cast<unsigned char>(data_[position_++]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return true;
        }
        return false;
    }

private:
    std::string_view data_;
    std::size_t position_ = 0;
};

std::int64_t unzigzag(std::uint64_t value) {
    // Zigzag maps 0, 1, 2, 3 to 0, -1, 1, -2.
    return (value & 1) ? -static_cast<std::int64_t>(value >> 1) - 1 : static_cast<std::int64_t>(value >> 1);
}

}  // namespace

const BuiltinCmap* get(std::string_view name) {
    const auto found = std::lower_bound(builtin_cmaps.begin(), builtin_cmaps.end(), name,
                                        [](const BuiltinCmap& cmap, std::string_view n) { return cmap.name < n; });
    // lower_bound gives the first name not below `name`, so an exact comparison is still needed.
    return found != builtin_cmaps.end() && found->name == name ? &*found : nullptr;
}

bool is_pdfa_2_3_predefined_cmap(std::string_view name) {
    const BuiltinCmap* cmap = get(name);
    return cmap && cmap->table118;
}

std::vector<SectionRecord> section_records(std::string_view section) {
    std::vector<SectionRecord> records;
    RecordReader reader(section);
    std::int64_t previous_high = 0;
    std::int64_t expected_value = 0;
    while (!reader.at_end()) {
        std::uint64_t head = 0, size = 0, value = 0;
        // A truncated record ends decoding; records already read are kept.
        if (!reader.next(head) || !reader.next(size) || !reader.next(value)) break;
        // From the start state, head 64, size 3 and value 20 give low 0 + 8 = 8, length 1, high 11
        // and first CID 0 + 10 = 10; the next record then counts from high 11 and expected value
        // 14.
        const std::int64_t low = previous_high + unzigzag(head >> 2);
        const std::int64_t first = expected_value + unzigzag(value);
        SectionRecord record;
        record.length = static_cast<std::uint8_t>((head & 3) + 1);
        record.low = static_cast<std::uint32_t>(low);
        record.high = static_cast<std::uint32_t>(low + static_cast<std::int64_t>(size));
        record.value = static_cast<std::uint32_t>(first);
        records.push_back(record);
        previous_high = record.high;
        expected_value = first + static_cast<std::int64_t>(size) + 1;
    }
    return records;
}

}  // namespace zezav_ivoridovid::predefined_cmaps
