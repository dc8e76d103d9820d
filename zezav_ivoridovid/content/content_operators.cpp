/*
 * Maps a content-stream operator name to the ContentOperator group the interpreter acts on, and
 * tests rendering-intent names. Each of the 73 names is packed into a 32-bit key at compile time,
 * and the keys are sorted into a constant table. A lookup packs the queried name the same way and
 * binary-searches that table; any name not in it is Undefined.
 */
#include "zezav_ivoridovid/content/content_operators.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace zezav_ivoridovid {
namespace {

// Puts the length in the top byte and byte i at bits 8*i, so "Tj" (0x54, 0x6A) packs to
// 0x02006A54. The length byte keeps a name from matching a shorter name padded with zero bytes.
// Only names of up to three bytes fit below the length byte, which is why content_operator rejects
// longer ones.
constexpr std::uint32_t pack(std::string_view name) {
    std::uint32_t key = static_cast<std::uint32_t>(name.size()) << 24;
    for (std::size_t i = 0; i < name.size(); ++i) key |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    return key;
}

using Op = ContentOperator;
using Entry = std::pair<std::uint32_t, ContentOperator>;

// Built once at compile time. The pairs are sorted by key so that lower_bound in content_operator
// can search them. Several names share one group: f, F and f* all map to Fill, and most path,
// text-position and line-style operators map to Other.
constexpr std::array<Entry, 73> table = [] {
    const std::pair<std::string_view, Op> names[] = {
        {"q", Op::Save}, {"Q", Op::Restore},
        {"f", Op::Fill}, {"F", Op::Fill}, {"f*", Op::Fill}, {"S", Op::Stroke}, {"s", Op::Stroke},
        {"B", Op::FillStroke}, {"B*", Op::FillStroke}, {"b", Op::FillStroke}, {"b*", Op::FillStroke},
        {"Tj", Op::ShowText}, {"TJ", Op::ShowText}, {"'", Op::ShowText}, {"\"", Op::ShowText},
        {"Tf", Op::SelectFont}, {"Tr", Op::RenderMode},
        {"CS", Op::StrokeSpace}, {"cs", Op::FillSpace}, {"G", Op::StrokeGray}, {"g", Op::FillGray},
        {"RG", Op::StrokeRgb}, {"rg", Op::FillRgb}, {"K", Op::StrokeCmyk}, {"k", Op::FillCmyk},
        {"SCN", Op::StrokePattern}, {"scn", Op::FillPattern},
        {"ri", Op::RenderingIntent}, {"gs", Op::ExtGState}, {"sh", Op::Shading}, {"Do", Op::DrawXObject},
        {"BI", Op::InlineImage}, {"BMC", Op::BeginMarked}, {"BDC", Op::BeginMarkedProperties},
        {"DP", Op::MarkedPoint}, {"EMC", Op::EndMarked},
        {"BT", Op::Other}, {"BX", Op::Other}, {"c", Op::Other}, {"cm", Op::Other}, {"d", Op::Other},
        {"d0", Op::Other}, {"d1", Op::Other}, {"EI", Op::Other}, {"ET", Op::Other}, {"EX", Op::Other},
        {"h", Op::Other}, {"i", Op::Other}, {"ID", Op::Other}, {"j", Op::Other}, {"J", Op::Other},
        {"l", Op::Other}, {"m", Op::Other}, {"M", Op::Other}, {"MP", Op::Other}, {"n", Op::Other},
        {"re", Op::Other}, {"SC", Op::Other}, {"sc", Op::Other}, {"T*", Op::Other}, {"Tc", Op::Other},
        {"Td", Op::Other}, {"TD", Op::Other}, {"TL", Op::Other}, {"Tm", Op::Other}, {"Ts", Op::Other},
        {"Tw", Op::Other}, {"Tz", Op::Other}, {"v", Op::Other}, {"w", Op::Other}, {"W", Op::Other},
        {"W*", Op::Other}, {"y", Op::Other},
    };
    std::array<Entry, 73> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {pack(names[i].first), names[i].second};
    std::sort(entries.begin(), entries.end());
    return entries;
}();

}  // namespace

ContentOperator content_operator(std::string_view name) {
    // Empty names and names over three bytes are never operators, and they would not pack into a
    // unique key.
    if (name.empty() || name.size() > 3) return Op::Undefined;
    const std::uint32_t key = pack(name);
    const auto found = std::lower_bound(table.begin(), table.end(), key,
                                        [](const Entry& entry, std::uint32_t wanted) { return entry.first < wanted; });
    // lower_bound only gives the first key not below the wanted one, so an exact match is checked
    // before the group is returned.
    return found != table.end() && found->first == key ? found->second : Op::Undefined;
}

bool is_standard_rendering_intent(std::string_view name) {
    return name == "Perceptual" || name == "Saturation" || name == "RelativeColorimetric" ||
           name == "AbsoluteColorimetric";
}

}  // namespace zezav_ivoridovid
