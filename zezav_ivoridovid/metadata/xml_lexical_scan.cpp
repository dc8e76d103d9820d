#include "zezav_ivoridovid/metadata/xml_lexical_scan.hpp"

#include <algorithm>

namespace zezav_ivoridovid {
namespace {

constexpr std::string_view comment_open = "<!--";
constexpr std::string_view comment_close = "-->";
constexpr std::string_view cdata_open = "<![CDATA[";
constexpr std::string_view cdata_close = "]]>";
constexpr std::string_view instruction_open = "<?";
constexpr std::string_view instruction_close = "?>";

bool is_tag_space(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// The position of the ">" that ends the tag whose "<" is at `open`, skipping quoted runs.
std::size_t find_tag_end(std::string_view text, std::size_t open) {
    std::size_t i = open + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '>') return i;
        if (c == '"' || c == '\'') {
            const std::size_t close = text.find(c, i + 1);
            if (close == std::string_view::npos) return std::string_view::npos;
            i = close + 1;
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

// The position just after the `close` that follows the opening marker at `open`.
std::size_t skip_construct(std::string_view text, std::size_t open, std::string_view opening, std::string_view close) {
    const std::size_t found = text.find(close, open + opening.size());
    return found == std::string_view::npos ? std::string_view::npos : found + close.size();
}

bool is_self_closing(std::string_view text, std::size_t open, std::size_t close) {
    std::size_t i = close;
    while (i > open + 1 && is_tag_space(text[i - 1])) --i;
    return text[i - 1] == '/';
}

bool starts_at(std::string_view text, std::size_t position, std::string_view marker) {
    return text.compare(position, marker.size(), marker) == 0;
}

}  // namespace

std::optional<std::string> preflight_xml_depth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t position = 0;
    while ((position = text.find('<', position)) != std::string_view::npos) {
        std::size_t next;
        if (starts_at(text, position, comment_open)) {
            next = skip_construct(text, position, comment_open, comment_close);
        } else if (starts_at(text, position, cdata_open)) {
            next = skip_construct(text, position, cdata_open, cdata_close);
        } else if (starts_at(text, position, instruction_open)) {
            next = skip_construct(text, position, instruction_open, instruction_close);
        } else if (starts_at(text, position, "<!")) {
            return "DTD and XML declarations other than comments or CDATA are disabled";
        } else {
            const std::size_t close = find_tag_end(text, position);
            if (close == std::string_view::npos) return "unterminated XML tag";
            if (text[position + 1] == '/') {
                depth = depth == 0 ? 0 : depth - 1;
            } else if (!is_self_closing(text, position, close) && ++depth > max_xml_depth) {
                return "XMP XML nesting depth exceeds " + std::to_string(max_xml_depth);
            }
            next = close + 1;
        }
        if (next == std::string_view::npos) return "unterminated XML construct";
        position = next;
    }
    return std::nullopt;
}

std::vector<std::size_t> cdata_positions(std::string_view text, std::size_t start, std::size_t end) {
    end = std::min(end, text.size());
    start = std::min(start, end);
    const std::string_view range = text.substr(start, end - start);
    std::vector<std::size_t> positions;
    std::size_t position = 0;
    while ((position = range.find('<', position)) != std::string_view::npos) {
        std::size_t next;
        if (starts_at(range, position, comment_open)) {
            next = skip_construct(range, position, comment_open, comment_close);
        } else if (starts_at(range, position, cdata_open)) {
            positions.push_back(start + position);
            next = skip_construct(range, position, cdata_open, cdata_close);
        } else {
            const std::size_t close = find_tag_end(range, position);
            next = close == std::string_view::npos ? close : close + 1;
        }
        if (next == std::string_view::npos) break;
        position = next;
    }
    return positions;
}

}  // namespace zezav_ivoridovid
