/*
 * Compares the compiled predefined CMap tables with the resource files found under adobe_cmaps.
 * For each table, the resource text is parsed by cmap_program_sections and by the system-info,
 * WMode and usecmap readers, and every section and field must match the table. A second test
 * checks which names is_pdfa_2_3_predefined_cmap accepts and what get returns.
 */
#include "zezav_ivoridovid/predefined_cmaps/predefined_cmaps.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"

namespace zezav_ivoridovid {
namespace {

namespace fs = std::filesystem;

// Where scripts/setup has poppler-data install the Adobe CMap resources the tables come from.
const fs::path adobe_cmaps = "/usr/share/poppler/cMap";

std::string read_resource(std::string_view name) {
    // Searches the whole tree and returns the first regular file whose name is exactly the table's
    // name. An empty string means no file was found, which the caller's ASSERT turns into a
    // failure.
    for (const auto& entry : fs::recursive_directory_iterator(adobe_cmaps)) {
        if (entry.is_regular_file() && entry.path().filename() == name) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return {};
}

std::vector<CmapEntry> builtin(std::string_view section) {
    std::vector<CmapEntry> entries;
    // Records keep the CID in value; copying them into CmapEntry lets the tables and the parsed
    // program be compared field by field.
    for (const auto& r : predefined_cmaps::section_records(section))
        entries.push_back({r.length, r.low, r.high, r.value});
    return entries;
}

bool same(const std::vector<CmapEntry>& a, const std::vector<CmapEntry>& b) {
    // The four-iterator form of std::equal also fails when the two sections differ in length.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CmapEntry& x, const CmapEntry& y) {
        return x.length == y.length && x.low == y.low && x.high == y.high && x.cid == y.cid;
    });
}

TEST(PredefinedCmaps, TablesHoldWhatTheResourcesSay) {
    // This lower bound keeps an empty table list from passing the loop with nothing checked.
    ASSERT_GT(predefined_cmaps::builtin_cmaps.size(), 80u);
    for (const auto& cmap : predefined_cmaps::builtin_cmaps) {
        SCOPED_TRACE(std::string(cmap.name));
        const std::string program = read_resource(cmap.name);
        ASSERT_FALSE(program.empty());
        const CmapSections sections = cmap_program_sections(program);
        EXPECT_TRUE(same(builtin(cmap.codespace_ranges), sections.codespace_ranges));
        EXPECT_TRUE(same(builtin(cmap.cid_ranges), sections.cid_ranges));
        EXPECT_TRUE(same(builtin(cmap.cid_chars), sections.cid_chars));
        EXPECT_TRUE(same(builtin(cmap.notdef_ranges), sections.notdef_ranges));
        EXPECT_TRUE(same(builtin(cmap.notdef_chars), sections.notdef_chars));
        const CidSystemInfo info = cmap_bytes_system_info(program);
        EXPECT_EQ(info.registry, cmap.registry);
        EXPECT_EQ(info.ordering, cmap.ordering);
        EXPECT_EQ(info.supplement, cmap.supplement);
        // A resource without /WMode counts as 0, and one without usecmap counts as the empty name.
        EXPECT_EQ(cmap_content_wmode(program).value_or(0), cmap.wmode);
        EXPECT_EQ(cmap_usecmap_name(program).value_or(""), cmap.usecmap);
    }
}

TEST(PredefinedCmaps, Table118NamesAndLookup) {
    for (const char* name : {"Identity-H", "Identity-V", "H", "V", "UniJIS-UCS2-H", "90ms-RKSJ-V", "KSCpc-EUC-H",
                             "UniCNS-UTF16-V", "GBK2K-H"})
        EXPECT_TRUE(predefined_cmaps::is_pdfa_2_3_predefined_cmap(name)) << name;
    // Matching is case-sensitive, as "h" shows, and the empty name is refused.
    for (const char* name : {"90pv-RKSJ-V", "KSCpc-EUC-V", "GB-H", "Adobe-Japan1-UCS2", "UniJIS-UTF32-H", "h", ""})
        EXPECT_FALSE(predefined_cmaps::is_pdfa_2_3_predefined_cmap(name)) << name;
    // get finds tables that the PDF/A-2/3 list refuses, but UniJIS-UTF32-H has no table at all.
    ASSERT_NE(predefined_cmaps::get("90pv-RKSJ-V"), nullptr);
    EXPECT_EQ(predefined_cmaps::get("90pv-RKSJ-V")->usecmap, "90pv-RKSJ-H");
    EXPECT_EQ(predefined_cmaps::get("Adobe-Japan1-UCS2")->ordering, "Adobe_Japan1_UCS2");
    EXPECT_EQ(predefined_cmaps::get("UniJIS-UTF32-H"), nullptr);
}

}  // namespace
}  // namespace zezav_ivoridovid
