/*
 * Checks which rule ids each rule group emits per validation profile, without parsing any PDF.
 * Every test fills a RuleRun's font_embedding summary by hand, runs one rule group, and compares
 * rule ids or messages. full_summary puts one finding in each list it names, so an expected id
 * vector shows, in order, which lists a group reports under a profile. An id that appears twice
 * means two lists report under it. The last tests look at how mapping exemptions and several
 * not-embedded fonts change what is reported.
 */
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using Ids = std::vector<std::string>;
using enum ValidationProfile;

// A single finding on object 5 0, copied into every list that full_summary fills.
const std::vector<RuleFailure> one{{"font object 5 0 finding", PdfObjectId{5, 0}}};

// A summary whose every list holds one finding.
FontEmbeddingSummary full_summary() {
    // unicode_mapping_exemptions is not in the list below and stays empty, so no mapping finding
    // is taken out by an exemption.
    FontEmbeddingSummary s;
    for (auto* list : {&s.not_embedded,
                       &s.type,
                       &s.base_font,
                       &s.first_char,
                       &s.last_char,
                       &s.widths,
                       &s.file_subtype_pdfa1,
                       &s.file_subtype,
                       &s.cid_system_info_pdfa1,
                       &s.cid_system_info,
                       &s.cid_to_gid_map_pdfa1,
                       &s.cid_to_gid_map,
                       &s.cmap_embedding,
                       &s.cmap_wmode,
                       &s.cmap_cid_range,
                       &s.cmap_reference,
                       &s.cmap_max_cid,
                       &s.type1_subset_without_charset,
                       &s.type1_subset_rendered_charset,
                       &s.type1_charset_program,
                       &s.type1_charset_omission,
                       &s.cid_subset_rendered_cidset,
                       &s.cid_subset_program_cidset,
                       &s.cid_subset_without_cidset,
                       &s.truetype_nonsymbolic_encoding_pdfa1,
                       &s.truetype_nonsymbolic_encoding,
                       &s.truetype_nonsymbolic_encoding_pdfua1,
                       &s.truetype_nonsymbolic_cmap,
                       &s.truetype_symbolic_encoding,
                       &s.truetype_symbolic_cmap,
                       &s.unicode_mapping,
                       &s.unicode_value,
                       &s.unicode_value_pdfua1,
                       &s.unicode_private_use,
                       &s.notdef,
                       &s.notdef_pdfua1,
                       &s.truetype_glyph_presence,
                       &s.type1_glyph_presence,
                       &s.glyph_widths})
        *list = one;
    return s;
}

Ids ids_under(ValidationProfile profile, RuleGroup rule) {
    // Only the profile is set; the other RuleRun fields keep their defaults.
    RuleRun run{.profile = profile};
    run.inspections.font_embedding = full_summary();
    // rule_ids keeps the order of the failures, so the expected vectors are order-sensitive.
    return rule_ids(run(rule));
}

TEST(FontEmbeddingRules, PdfA1) {
    // Under PDF/A-1 three ids appear twice: TYPE1-SUBSET-CHARSET, CID-SUBSET-CIDSET and
    // TRUETYPE-NONSYMBOLIC-ENCODING. CMAP-EMBEDDING comes last, and neither CMAP-REFERENCE nor
    // TRUETYPE-NONSYMBOLIC-CMAP is reported, giving 23 ids.
    EXPECT_EQ(ids_under(PdfA1b, validate_font_dictionaries),
              (Ids{"PDFA1B-FONT-TYPE-001", "PDFA1B-FONT-BASEFONT-001", "PDFA1B-FONT-FIRSTCHAR-001",
                   "PDFA1B-FONT-LASTCHAR-001", "PDFA1B-FONT-WIDTHS-001", "PDFA1B-FONT-FILE-SUBTYPE-001",
                   "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", "PDFA1B-CIDTOGIDMAP-001", "PDFA1B-CMAP-WMODE-001",
                   "PDFA1B-CMAP-CID-RANGE-001", "PDFA1B-CMAP-MAX-CID-001", "PDFA1B-TYPE1-SUBSET-CHARSET-001",
                   "PDFA1B-TYPE1-SUBSET-CHARSET-001", "PDFA1B-CID-SUBSET-CIDSET-001",
                   "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", "PDFA1B-TRUETYPE-SYMBOLIC-ENCODING-001",
                   "PDFA1B-TRUETYPE-SYMBOLIC-CMAP-001", "PDFA1B-TRUETYPE-GLYPH-PRESENCE-001",
                   "PDFA1B-TYPE1-GLYPH-PRESENCE-001", "PDFA1B-TRUETYPE-GLYPH-WIDTH-001", "PDFA1B-CID-SUBSET-CIDSET-001",
                   "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", "PDFA1B-CMAP-EMBEDDING-001"}));
}

TEST(FontEmbeddingRules, PdfA2HasNoCharSetPresenceRuleAndOneCidSetFailure) {
    // Under PDF/A-2 every id appears once, giving 22 ids. CMAP-EMBEDDING moves up behind
    // CIDTOGIDMAP, CMAP-REFERENCE and TRUETYPE-NONSYMBOLIC-CMAP are added, and the ids keep the
    // PDFA1B prefix.
    EXPECT_EQ(ids_under(PdfA2b, validate_font_dictionaries),
              (Ids{"PDFA1B-FONT-TYPE-001", "PDFA1B-FONT-BASEFONT-001", "PDFA1B-FONT-FIRSTCHAR-001",
                   "PDFA1B-FONT-LASTCHAR-001", "PDFA1B-FONT-WIDTHS-001", "PDFA1B-FONT-FILE-SUBTYPE-001",
                   "PDFA1B-TYPE0-CID-SYSTEM-INFO-001", "PDFA1B-CIDTOGIDMAP-001", "PDFA1B-CMAP-EMBEDDING-001",
                   "PDFA1B-CMAP-WMODE-001", "PDFA1B-CMAP-CID-RANGE-001", "PDFA1B-CMAP-REFERENCE-001",
                   "PDFA1B-CMAP-MAX-CID-001", "PDFA1B-TYPE1-SUBSET-CHARSET-001", "PDFA1B-CID-SUBSET-CIDSET-001",
                   "PDFA1B-TRUETYPE-NONSYMBOLIC-ENCODING-001", "PDFA1B-TRUETYPE-SYMBOLIC-ENCODING-001",
                   "PDFA1B-TRUETYPE-SYMBOLIC-CMAP-001", "PDFA1B-TRUETYPE-GLYPH-PRESENCE-001",
                   "PDFA1B-TYPE1-GLYPH-PRESENCE-001", "PDFA1B-TRUETYPE-GLYPH-WIDTH-001",
                   "PDFA1B-TRUETYPE-NONSYMBOLIC-CMAP-001"}));
}

TEST(FontEmbeddingRules, UnicodeAndNotdefRulesByProfile) {
    // Level b of PDF/A-1 reports none of the mapping, value or notdef lists.
    EXPECT_EQ(ids_under(PdfA1b, validate_font_unicode), Ids{});
    EXPECT_EQ(ids_under(PdfA1a, validate_font_unicode), Ids{"PDFA1A-UNICODE-MAPPING-001"});
    // From PDF/A-2 on, level b reports the notdef finding. Level u adds the mapping and value ids,
    // and PDF/A-3a adds the private-use id on top.
    EXPECT_EQ(ids_under(PdfA2b, validate_font_unicode), Ids{"PDFA1B-NOTDEF-GLYPH-001"});
    EXPECT_EQ(ids_under(PdfA2u, validate_font_unicode),
              (Ids{"PDFA1A-UNICODE-MAPPING-001", "PDFA1B-UNICODE-VALUE-001", "PDFA1B-NOTDEF-GLYPH-001"}));
    EXPECT_EQ(ids_under(PdfA3a, validate_font_unicode),
              (Ids{"PDFA1A-UNICODE-MAPPING-001", "PDFA1B-UNICODE-VALUE-001", "PDFA1A-UNICODE-PUA-ACTUALTEXT-001",
                   "PDFA1B-NOTDEF-GLYPH-001"}));
    // PDF/UA-1 gets nothing from this group; its font ids come from validate_pdfua_fonts.
    EXPECT_EQ(ids_under(PdfUa1, validate_font_unicode), Ids{});
}

TEST(FontEmbeddingRules, LaterProfilesTakeTheGlyphListExemptionsOutOfTheMappingRule) {
    // unicode_mapping holds findings for objects 5 and 6, while the exemptions list holds only
    // object 5's. The lambda returns the first failure's message, or an empty string when there is
    // none.
    const auto mapping_ids = [](ValidationProfile profile) {
        RuleRun run{.profile = profile};
        run.inspections.font_embedding.unicode_mapping = {one[0], {"font object 6 0 finding", PdfObjectId{6, 0}}};
        run.inspections.font_embedding.unicode_mapping_exemptions = one;
        const auto failures = run(validate_font_unicode);
        return failures.empty() ? std::string() : failures[0].message;
    };
    // PDF/A-1a does not apply the exemption, so object 5's finding comes first. PDF/A-2u drops it,
    // so object 6's finding comes first.
    EXPECT_EQ(mapping_ids(PdfA1a), "font object 5 0 finding");
    EXPECT_EQ(mapping_ids(PdfA2u), "font object 6 0 finding");
}

TEST(FontEmbeddingRules, PdfUa1) {
    // Every id here carries the PDFUA1 prefix, and not-embedded fonts are reported by this group
    // rather than by validate_font_embedding.
    EXPECT_EQ(ids_under(PdfUa1, validate_pdfua_fonts),
              (Ids{"PDFUA1-TYPE0-CID-SYSTEM-INFO-001", "PDFUA1-FONT-EMBEDDING-001", "PDFUA1-FONT-TYPE1-CHARSET-001",
                   "PDFUA1-CID-SUBSET-CIDSET-001", "PDFUA1-FONT-GLYPH-PRESENCE-001", "PDFUA1-FONT-GLYPH-WIDTH-001",
                   "PDFUA1-TRUETYPE-NONSYMBOLIC-CMAP-001", "PDFUA1-TRUETYPE-NONSYMBOLIC-ENCODING-001",
                   "PDFUA1-TRUETYPE-SYMBOLIC-ENCODING-001", "PDFUA1-TRUETYPE-SYMBOLIC-CMAP-001",
                   "PDFUA1-FONT-UNICODE-MAPPING-001", "PDFUA1-FONT-UNICODE-VALUE-001", "PDFUA1-NOTDEF-GLYPH-001",
                   "PDFUA1-CIDTOGIDMAP-001", "PDFUA1-CMAP-EMBEDDING-001", "PDFUA1-CMAP-WMODE-001",
                   "PDFUA1-CMAP-REFERENCE-001"}));
    // The dictionary group reports nothing under PDF/UA-1, even with every list filled.
    EXPECT_EQ(ids_under(PdfUa1, validate_font_dictionaries), Ids{});
}

TEST(FontEmbeddingRules, EmbeddingNamesTheFirstFontAndItsObjectOnlyWhenAllAgree) {
    RuleRun run{.profile = PdfA2u};
    // With one not-embedded font there is one failure, which names the font and carries its object
    // id.
    run.inspections.font_embedding.not_embedded = {{"font object 5 0", PdfObjectId{5, 0}}};
    auto failures = run(validate_font_embedding);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule_id, "PDFA1B-FONT-EMBEDDING-001");  // the report rewrites it
    EXPECT_EQ(failures[0].message, "font program is not embedded for font object 5 0");
    EXPECT_EQ(failures[0].object_id, (PdfObjectId{5, 0}));
    // With a second font on object 6 the two object ids differ, so there is still one failure but
    // it carries no object id.
    run.inspections.font_embedding.not_embedded.push_back({"font object 6 0", PdfObjectId{6, 0}});
    failures = run(validate_font_embedding);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].object_id, std::nullopt);
    // Under PDF/UA-1 this group stays silent even with every list filled.
    EXPECT_EQ(ids_under(PdfUa1, validate_font_embedding), Ids{});
}

}  // namespace
}  // namespace zezav_ivoridovid
