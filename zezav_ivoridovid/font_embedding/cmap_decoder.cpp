#include "zezav_ivoridovid/font_embedding/cmap_decoder.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "zezav_ivoridovid/font_embedding/code_range_index.hpp"

namespace zezav_ivoridovid {

struct CmapDecoder::Indexes {
    explicit Indexes(const CmapSections& sections)
        : codespace(sections.codespace_ranges),
          cid_chars(sections.cid_chars),
          cid_ranges(sections.cid_ranges),
          notdef_chars(sections.notdef_chars),
          notdef_ranges(sections.notdef_ranges) {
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

    std::optional<std::uint32_t> cid(std::uint8_t length, std::uint32_t code) const {
        for (const CodeRangeIndex* index : {&cid_chars, &cid_ranges, &notdef_chars, &notdef_ranges}) {
            if (auto found = index->cid(length, code)) return found;
        }
        return std::nullopt;
    }
};

CmapDecoder CmapDecoder::identity() { return CmapDecoder(); }

CmapDecoder::CmapDecoder(const ParsedCmap& cmap) : indexes_(std::make_shared<const Indexes>(cmap.sections)) {}

std::optional<std::vector<std::string>> CmapDecoder::codes(std::string_view bytes) const {
    std::vector<std::string> codes;
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::size_t length = 0;
        if (!indexes_) {
            length = std::min<std::size_t>(2, bytes.size() - position);
        } else {
            std::uint32_t code = 0;
            for (std::uint8_t size = 1; size <= 4 && position + size <= bytes.size(); ++size) {
                code = code << 8 | static_cast<unsigned char>(bytes[position + size - 1]);
                if (indexes_->has_length[size - 1] && indexes_->codespace.covers(size, code)) {
                    length = size;
                    break;
                }
            }
            if (length == 0) return std::nullopt;
        }
        codes.emplace_back(bytes.substr(position, length));
        position += length;
    }
    return codes;
}

std::optional<std::vector<std::uint32_t>> CmapDecoder::decode(std::string_view bytes) const {
    std::vector<std::uint32_t> cids;
    if (!indexes_) {
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            const auto high = static_cast<unsigned char>(bytes[i]);
            cids.push_back(i + 1 < bytes.size() ? (high << 8 | static_cast<unsigned char>(bytes[i + 1])) : high);
        }
        return cids;
    }
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::uint32_t code = 0;
        std::optional<std::uint8_t> matched;
        for (std::uint8_t length = 1; length <= 4 && position + length <= bytes.size(); ++length) {
            code = code << 8 | static_cast<unsigned char>(bytes[position + length - 1]);
            if (indexes_->has_length[length - 1] && indexes_->codespace.covers(length, code)) {
                matched = length;
                break;
            }
        }
        if (!matched) return std::nullopt;
        const auto cid = indexes_->cid(*matched, code);
        if (!cid) return std::nullopt;
        cids.push_back(*cid);
        position += *matched;
    }
    return cids;
}

}  // namespace zezav_ivoridovid
