/*
 * Reads the text of a CMap program with the PostScript tokenizer. cmap_program_sections gathers
 * the codespace, cid and notdef entries into CmapSections, one vector per section type. The other
 * functions pull the /WMode value, the usecmap name, the CIDSystemInfo fields and the largest CID.
 * A malformed entry is dropped on its own, and a section ends early at its end keyword or at the
 * end of the input.
 */
#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "zezav_ivoridovid/font_programs/postscript_tokens.hpp"

namespace zezav_ivoridovid {
namespace {

bool is_cmap_whitespace(char c) { return is_postscript_whitespace(c); }

using CmapTokenizer = PostScriptTokenizer;

// A decimal integer with an optional sign, the whole token.
std::optional<std::int64_t> parse_cmap_integer(std::string_view token) {
    // The leading '+' is stripped because std::from_chars does not accept it for integers.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Handles an empty token and an out-of-range one. An empty token is not all digits and gives
    // nothing. An over-long run of digits saturates: "99999999999999999999" gives the int64
    // maximum, and the same digits with '-' give the minimum.
    if (token.empty() || error == std::errc::result_out_of_range) {
        // Integers too long for 64 bits still are integers; they saturate.
        const bool digits = !token.empty() && std::all_of(token.begin() + (token.front() == '-'), token.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
        // A lone "-" is not an integer.
        if (!digits || token == "-") return std::nullopt;
        return token.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
    }
    // Trailing characters, as in "12a", reject the whole token.
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

struct CmapCode {
    std::uint8_t length;
    std::uint32_t value;
};

// A hexadecimal string token of 1 to 4 bytes.
std::optional<CmapCode> parse_cmap_code(std::string_view token) {
    // The shortest valid token is "<" plus two hex digits plus ">", 4 characters.
    if (token.size() < 4 || token.front() != '<' || token.back() != '>') return std::nullopt;
    // Whitespace inside a hexadecimal string is ignored.
    std::string digits;
    for (const char c : token.substr(1, token.size() - 2))
        if (!is_cmap_whitespace(c)) digits.push_back(c);
    // At most 8 hex digits, so the value fits in 32 bits and the code is 1 to 4 bytes; an odd
    // digit count is rejected. For example, <0A1F> gives length 2 and value 0x0A1F.
    if (digits.empty() || digits.size() % 2 != 0 || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = hex_digit_value(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return CmapCode{static_cast<std::uint8_t>(digits.size() / 2), value};
}

std::optional<std::uint32_t> parse_cid(std::string_view token) {
    const auto value = parse_cmap_integer(token);
    if (!value || *value < 0) return std::nullopt;
    // Negative CIDs are rejected, and values above the largest 32-bit number are clamped to it.
    return static_cast<std::uint32_t>(std::min<std::int64_t>(*value, std::numeric_limits<std::uint32_t>::max()));
}

enum class SectionShape { CodePair, CodeCid, RangeCid };

struct SectionKind {
    std::string_view begin;
    std::string_view end;
    SectionShape shape;
    // A pointer to the CmapSections member this section fills, so one loop serves every section
    // type.
    std::vector<CmapEntry> CmapSections::*entries;
};

constexpr SectionKind section_kinds[] = {
    {"begincodespacerange", "endcodespacerange", SectionShape::CodePair, &CmapSections::codespace_ranges},
    {"begincidrange", "endcidrange", SectionShape::RangeCid, &CmapSections::cid_ranges},
    {"begincidchar", "endcidchar", SectionShape::CodeCid, &CmapSections::cid_chars},
    {"beginnotdefrange", "endnotdefrange", SectionShape::RangeCid, &CmapSections::notdef_ranges},
    {"beginnotdefchar", "endnotdefchar", SectionShape::CodeCid, &CmapSections::notdef_chars},
};

// Token 0 is always the low code. CodeCid reads a code and a CID, CodePair a low and a high code,
// and RangeCid a low code, a high code and a CID. The high code must have the same byte length as
// the low and be no smaller: <20> <7E> 1 gives length 1, codes 0x20 to 0x7E, starting at CID 1.
// Token 2 is read only for RangeCid.
std::optional<CmapEntry> read_entry(SectionShape shape, const std::string_view (&tokens)[3]) {
    const auto low = parse_cmap_code(tokens[0]);
    if (!low) return std::nullopt;
    if (shape == SectionShape::CodeCid) {
        const auto cid = parse_cid(tokens[1]);
        if (!cid) return std::nullopt;
        return CmapEntry{low->length, low->value, low->value, *cid};
    }
    const auto high = parse_cmap_code(tokens[1]);
    if (!high || high->length != low->length || high->value < low->value) return std::nullopt;
    if (shape == SectionShape::CodePair) return CmapEntry{low->length, low->value, high->value, 0};
    const auto cid = parse_cid(tokens[2]);
    if (!cid) return std::nullopt;
    return CmapEntry{low->length, low->value, high->value, *cid};
}

}  // namespace

CmapSections cmap_program_sections(std::string_view program) {
    CmapSections sections;
    CmapTokenizer tokenizer(program);
    std::string_view previous;
    // The token before a begin keyword is its entry count, as in "2 begincidrange", so each token
    // is kept as `previous` for the next turn.
    while (const auto token = tokenizer.next()) {
        const auto kind = std::find_if(std::begin(section_kinds), std::end(section_kinds),
                                       [&](const SectionKind& k) { return k.begin == *token; });
        const std::string_view count_token = previous;
        previous = *token;
        if (kind == std::end(section_kinds)) continue;
        const auto count = parse_cmap_integer(count_token);
        // A missing or non-positive count makes the begin keyword be ignored; the entries that
        // follow are then scanned as ordinary tokens.
        if (!count || *count <= 0) continue;
        const std::size_t width = kind->shape == SectionShape::RangeCid ? 3 : 2;
        std::vector<CmapEntry>& entries = sections.*(kind->entries);
        std::string_view entry[3];
        for (std::int64_t read = 0; read < *count; ++read) {
            std::size_t taken = 0;
            for (; taken < width; ++taken) {
                const auto next = tokenizer.next();
                // The end keyword, or the end of the input, before a full entry ends the section,
                // and the partial entry is dropped.
                if (!next || *next == kind->end) break;
                entry[taken] = *next;
            }
            if (taken < width) break;
            // An entry that fails to parse is skipped, but its tokens are still consumed, so the
            // next entry stays in step.
            if (const auto read_entry_value = read_entry(kind->shape, entry)) entries.push_back(*read_entry_value);
        }
        // Cleared so that a token read inside this section is never taken as the count of a begin
        // keyword that directly follows.
        previous = {};
    }
    return sections;
}

// The highest CID of a range is its start plus high minus low: <00> <FF> 100 gives 355. Sums are
// kept in 64 bits so they cannot wrap. The result is empty when there are no cid or notdef
// entries.
std::optional<std::uint64_t> cmap_maximal_cid(const CmapSections& sections) {
    std::optional<std::uint64_t> maximal;
    const auto take = [&](std::uint64_t cid) {
        if (!maximal || cid > *maximal) maximal = cid;
    };
    for (const auto* entries : {&sections.cid_ranges, &sections.cid_chars, &sections.notdef_chars})
        for (const CmapEntry& entry : *entries) take(std::uint64_t{entry.cid} + (entry.high - entry.low));
    // Every code of a notdefrange maps to the one CID it names.
    for (const CmapEntry& entry : sections.notdef_ranges) take(entry.cid);
    return maximal;
}

// Uses the token after the first /WMode. A missing or non-integer token gives nothing.
std::optional<std::int64_t> cmap_content_wmode(std::string_view program) {
    CmapTokenizer tokenizer(program);
    while (const auto token = tokenizer.next()) {
        if (*token != "/WMode") continue;
        const auto value = tokenizer.next();
        return value ? parse_cmap_integer(*value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> cmap_usecmap_name(std::string_view program) {
    CmapTokenizer tokenizer(program);
    std::optional<std::string_view> previous;
    std::optional<std::string_view> name;
    while (const auto token = tokenizer.next()) {
        // The name is the token before "usecmap"; when several appear, the last one wins.
        if (*token == "usecmap" && previous) name = *previous;
        previous = *token;
    }
    if (!name) return std::nullopt;
    if (!name->empty() && name->front() == '/') name->remove_prefix(1);
    return std::string(*name);
}

namespace {

// The text of "(...)" after the first occurrence of `key`, whitespace allowed between.
std::optional<std::string> parenthesised_after(std::string_view program, std::string_view key) {
    // Finds the key as plain text rather than as a token, and the string ends at the first ')', so
    // a nested or escaped parenthesis cuts it short.
    std::size_t position = program.find(key);
    if (position == std::string_view::npos) return std::nullopt;
    position += key.size();
    while (position < program.size() && is_cmap_whitespace(program[position])) ++position;
    if (position >= program.size() || program[position] != '(') return std::nullopt;
    const std::size_t close = program.find(')', position + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(program.substr(position + 1, close - position - 1));
}

// Reads the run of non-whitespace characters after the key, so "/Supplement 2 def" gives 2.
std::optional<std::int64_t> integer_after(std::string_view program, std::string_view key) {
    std::size_t position = program.find(key);
    if (position == std::string_view::npos) return std::nullopt;
    position += key.size();
    while (position < program.size() && is_cmap_whitespace(program[position])) ++position;
    std::size_t end = position;
    while (end < program.size() && !is_cmap_whitespace(program[end])) ++end;
    return parse_cmap_integer(program.substr(position, end - position));
}

}  // namespace

// Registry, Ordering and Supplement are each looked up on their own, and each is empty when it is
// not found.
CidSystemInfo cmap_bytes_system_info(std::string_view program) {
    return {parenthesised_after(program, "/Registry"), parenthesised_after(program, "/Ordering"),
            integer_after(program, "/Supplement")};
}

}  // namespace zezav_ivoridovid
