/*
 * Builds lookup indexes from parsed CMap sections and uses them to split shown byte strings into
 * codes and to map codes to CIDs. The indexes are built once in the constructor and held as a
 * shared pointer to const, so copies of a decoder share them. The identity decoder has no indexes
 * and reads two bytes at a time. distinct_code_keys makes the single pass over the bytes, and
 * distinct_codes and distinct_cids turn its keys into byte strings or into CIDs.
 */
#include "zezav_ivoridovid/font_embedding/cmap_decoder.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>

#include "zezav_ivoridovid/font_embedding/code_range_index.hpp"

namespace zezav_ivoridovid {

// Notdef ranges are indexed with the Single mapping, which sends each code of the range to the
// range's one CID.
struct CmapDecoder::Indexes {
    explicit Indexes(const CmapSections& sections)
        : codespace(sections.codespace_ranges),
          cid_chars(sections.cid_chars),
          cid_ranges(sections.cid_ranges),
          notdef_chars(sections.notdef_chars),
          notdef_ranges(sections.notdef_ranges, CodeRangeIndex::RangeMapping::Single) {
        // Records which code lengths any codespace range uses, so the scan skips covers() at
        // lengths that no range has.
        for (const CmapEntry& range : sections.codespace_ranges) has_length[range.length - 1] = true;
    }

    // The codespace ranges are tried shortest first, so a code matches at the shortest byte
    // length some range of that length contains.
    std::array<bool, 4> has_length{};
    CodeRangeIndex codespace;
    CodeRangeIndex cid_chars;
    CodeRangeIndex cid_ranges;
    CodeRangeIndex notdef_chars;
    CodeRangeIndex notdef_ranges;

    // Tries cidchar, then cidrange, then notdefchar, then notdefrange, and the first match wins. A
    // cidchar entry therefore overrides a range for the same code, and a notdef mapping applies
    // only to codes with no CID mapping.
    std::optional<std::uint32_t> cid(std::uint8_t length, std::uint32_t code) const {
        for (const CodeRangeIndex* index : {&cid_chars, &cid_ranges, &notdef_chars, &notdef_ranges}) {
            if (auto found = index->cid(length, code)) return found;
        }
        return std::nullopt;
    }
};

CmapDecoder CmapDecoder::identity() { return CmapDecoder(); }

CmapDecoder::CmapDecoder(const ParsedCmap& cmap) : indexes_(std::make_shared<const Indexes>(cmap.sections)) {}

std::optional<std::vector<std::uint64_t>> CmapDecoder::distinct_code_keys(std::string_view bytes) const {
    // Shown text repeats a few codes many times over: one- and two-byte codes are marked (the
    // two-byte ones after the 256 one-byte marks), so only the first sighting of each is listed;
    // longer codes are made unique after sorting.
    std::vector<std::uint64_t> keys;
    std::bitset<256 + 65536> seen;
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::uint32_t code = 0;
        std::uint8_t length = 0;
        if (!indexes_) {
            // The identity decoder takes two bytes, or one byte when only one remains.
            length = position + 1 < bytes.size() ? 2 : 1;
            for (std::uint8_t i = 0; i < length; ++i) code = code << 8 | static_cast<unsigned char>(bytes[position + i]);
        } else {
            // Extends the code one byte at a time, up to 4 bytes, and stops at the first length
            // that some range covers. With ranges <00>-<80> and <8140>-<9FFC>, byte 0x41 matches
            // at length 1, while 0x81 0x40 fails at length 1 and matches at length 2.
            for (std::uint8_t size = 1; size <= 4 && position + size <= bytes.size(); ++size) {
                code = code << 8 | static_cast<unsigned char>(bytes[position + size - 1]);
                if (indexes_->has_length[size - 1] && indexes_->codespace.covers(size, code)) {
                    length = size;
                    break;
                }
            }
            // A code no range covers makes the whole split fail.
            if (length == 0) return std::nullopt;
        }
        position += length;
        // Codes longer than 2 bytes are not marked here; their repeats are removed by the sort and
        // unique below.
        if (length <= 2) {
            const std::size_t mark = length == 1 ? code : 256 + code;
            if (seen.test(mark)) continue;
            seen.set(mark);
        }
        // The length sits above the value, so keys sort by length and then by value, and the same
        // value at different lengths stays a separate code.
        keys.push_back(std::uint64_t{length} << 32 | code);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

std::optional<std::vector<std::string>> CmapDecoder::distinct_codes(std::string_view bytes) const {
    auto keys = distinct_code_keys(bytes);
    if (!keys) return std::nullopt;
    std::vector<std::string> codes;
    codes.reserve(keys->size());
    for (const std::uint64_t key : *keys) {
        const auto length = static_cast<std::size_t>(key >> 32);
        std::string code(length, '\0');
        // Rebuilds the bytes big-endian from the value: key 2 << 32 | 0x0102 gives the bytes 0x01
        // 0x02.
        for (std::size_t i = 0; i < length; ++i) code[i] = static_cast<char>(key >> (8 * (length - 1 - i)));
        codes.push_back(std::move(code));
    }
    return codes;
}

std::optional<std::vector<std::uint32_t>> CmapDecoder::distinct_cids(std::string_view bytes) const {
    auto keys = distinct_code_keys(bytes);
    if (!keys) return std::nullopt;
    std::vector<std::uint32_t> cids;
    cids.reserve(keys->size());
    for (const std::uint64_t key : *keys) {
        const auto code = static_cast<std::uint32_t>(key);
        if (!indexes_) {
            cids.push_back(code);
            continue;
        }
        const auto cid = indexes_->cid(static_cast<std::uint8_t>(key >> 32), code);
        // A single unmapped code fails the whole set.
        if (!cid) return std::nullopt;
        cids.push_back(*cid);
    }
    // Different codes may map to the same CID, so the CIDs are sorted and made unique again.
    std::sort(cids.begin(), cids.end());
    cids.erase(std::unique(cids.begin(), cids.end()), cids.end());
    return cids;
}

}  // namespace zezav_ivoridovid
