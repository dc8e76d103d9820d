/*
 * Tests validate_info_consistency, which compares each Info dictionary entry with its XMP
 * counterpart. document_with builds DocumentFacts with the Info dictionary at 7 0 and the metadata
 * at 5 0, and every expected failure points at the Info id. The cases fix the exact rule id,
 * message text and FailureCategory of each mismatch. They also fix how lists of XMP values and
 * escaped Info text are printed, and show that dates are compared as instants rather than as text.
 */
#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

constexpr PdfObjectId info_id{7, 0};

DocumentFacts document_with(std::map<std::string, std::string> info, std::optional<XmpMetadata> xmp) {
    DocumentFacts document;
    document.info = std::move(info);
    document.info_id = info_id;
    document.metadata_id = PdfObjectId{5, 0};
    document.xmp = std::move(xmp);
    return document;
}

std::vector<ValidationFailure> failures_of(const DocumentFacts& document) {
    return RuleRun{.document = document}(validate_info_consistency);
}

// Both the creator list and creator_property_count are set, because the Author check reads both. A
// single "Ann" spread over two dc:creator properties still fails, as the case built from
// two_creator_properties shows.
XmpMetadata xmp_with_one_creator(std::string creator) {
    XmpMetadata xmp;
    xmp.creators = {std::move(creator)};
    xmp.creator_property_count = 1;
    return xmp;
}

TEST(InfoConsistency, EachFieldAgainstItsXmpValue) {
    XmpMetadata full = xmp_with_one_creator("Ann");
    full.titles = {"Report"};
    full.descriptions = {"About"};
    full.keywords = {"a, b"};
    full.creator_tools = {"Writer"};
    full.producers = {"Press"};
    full.create_dates = {"2024-01-02T02:04:05Z"};
    full.modify_dates = {"2024-01-02T02:04:05Z"};

    // Each variant copies full and breaks one field, so the case using it expects exactly one
    // failure and leaves every other field equivalent.
    XmpMetadata trailing_space = full;
    trailing_space.titles = {"Report "};
    XmpMetadata two_titles = full;
    two_titles.titles = {"Report", "Report"};
    XmpMetadata two_creator_properties = full;
    two_creator_properties.creator_property_count = 2;
    XmpMetadata two_creators = full;
    two_creators.creators = {"Ann", "Bob"};
    XmpMetadata no_producer = full;
    no_producer.producers.clear();

    // The Info dates name the same instants as the XMP dates. CreationDate 03:04:05 at +01'00' is
    // 02:04:05Z, and ModDate is written directly in UTC as 02:04:05Z.
    const std::map<std::string, std::string> info{
        {"Title", "Report"},     {"Author", "Ann"},    {"Subject", "About"},
        {"Keywords", "a, b"},    {"Creator", "Writer"}, {"Producer", "Press"},
        {"CreationDate", "D:20240102030405+01'00'"},    {"ModDate", "D:20240102020405Z"},
    };
    // Returns a changed copy, so the shared info map stays intact for the other cases.
    auto with = [&](const char* key, const char* value) {
        auto changed = info;
        changed[key] = value;
        return changed;
    };

    const struct {
        const char* label;
        std::map<std::string, std::string> info;
        std::optional<XmpMetadata> xmp;
        std::vector<ValidationFailure> expected;
    } cases[] = {
        {"all equivalent", info, full, {}},
        {"no Info entries", {}, std::nullopt, {}},
        {"trailing space is not trimmed",
         info,
         trailing_space,
         {{"PDFA1B-INFO-TITLE-001", "Info Title \"Report\" is not equivalent to dc:title['x-default'] [\"Report \"]",
           info_id, FailureCategory::Metadata}}},
        {"two titles",
         info,
         two_titles,
         {{"PDFA1B-INFO-TITLE-001",
           "Info Title \"Report\" is not equivalent to dc:title['x-default'] [\"Report\", \"Report\"]", info_id,
           FailureCategory::Metadata}}},
        {"Author with two dc:creator properties",
         info,
         two_creator_properties,
         {{"PDFA1B-INFO-AUTHOR-001", "Info Author \"Ann\" does not equal the sole dc:creator entry [\"Ann\"]",
           info_id, FailureCategory::Metadata}}},
        {"Author among two creators",
         info,
         two_creators,
         {{"PDFA1B-INFO-AUTHOR-001",
           "Info Author \"Ann\" does not equal the sole dc:creator entry [\"Ann\", \"Bob\"]", info_id,
           FailureCategory::Metadata}}},
        {"missing XMP value",
         info,
         no_producer,
         {{"PDFA1B-INFO-PRODUCER-001", "Info Producer \"Press\" has no pdf:Producer counterpart in the XMP", info_id,
           FailureCategory::Metadata}}},
        {"escaped Info text",
         with("Subject", "a\"b\n"),
         full,
         {{"PDFA1B-INFO-SUBJECT-001",
           "Info Subject \"a\\\"b\\n\" is not equivalent to dc:description['x-default'] [\"About\"]", info_id,
           FailureCategory::Metadata}}},
        {"Keywords differ",
         with("Keywords", "c"),
         full,
         {{"PDFA1B-INFO-KEYWORDS-001", "Info Keywords \"c\" is not equivalent to pdf:Keywords [\"a, b\"]", info_id,
           FailureCategory::Metadata}}},
        {"Creator differs from the creator tool",
         with("Creator", "Pen"),
         full,
         {{"PDFA1B-INFO-CREATOR-001", "Info Creator \"Pen\" is not equivalent to xmp:CreatorTool [\"Writer\"]",
           info_id, FailureCategory::Metadata}}},
        {"invalid date with two apostrophes",
         with("CreationDate", "D:20240102030405+01'00''"),
         full,
         {{"PDFA1B-INFO-CREATIONDATE-001",
           "Info CreationDate \"D:20240102030405+01'00''\" is not equivalent to xmp:CreateDate "
           "[\"2024-01-02T02:04:05Z\"]",
           info_id, FailureCategory::Metadata}}},
        {"different instant",
         with("ModDate", "D:20240102030405Z"),
         full,
         {{"PDFA1B-INFO-MODDATE-001",
           "Info ModDate \"D:20240102030405Z\" is not equivalent to xmp:ModifyDate [\"2024-01-02T02:04:05Z\"]",
           info_id, FailureCategory::Metadata}}},
    };
    // Each case compares the whole failure vector, so an extra failure or any change in wording
    // fails it. For example, "different instant" moves ModDate to 03:04:05Z, one hour after the
    // XMP 02:04:05Z, so only the ModDate rule reports it, even though both are well-formed dates.
    for (const auto& c : cases) EXPECT_EQ(failures_of(document_with(c.info, c.xmp)), c.expected) << c.label;
}

// Without XMP, each Info entry the rule checks fails as having no counterpart, and the unknown key
// Other is ignored. Title is reported before Author even though std::map orders Author first, so
// the order comes from the rule, not from the map.
TEST(InfoConsistency, WithoutXmpEveryPresentEntryFails) {
    const auto failures = failures_of(document_with({{"Author", "Ann"}, {"Title", "T"}, {"Other", "x"}}, std::nullopt));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].message, "Info Title \"T\" has no dc:title['x-default'] counterpart in the XMP");
    EXPECT_EQ(failures[1].message, "Info Author \"Ann\" has no dc:creator counterpart in the XMP");
}

// When an XMP date property is already listed as a date-type mismatch, its Info date is not
// compared. A mismatch on CreateDate leaves only the ModDate failure, and the reverse. A text-type
// mismatch on CreateDate suppresses nothing.
TEST(InfoConsistency, DateAlreadyFailingItsShapeIsNotCompared) {
    const struct {
        const char* mismatch;
        std::vector<std::string> expected_ids;
    } cases[] = {
        {"{http://ns.adobe.com/xap/1.0/}CreateDate (date)", {"PDFA1B-INFO-MODDATE-001"}},
        {"{http://ns.adobe.com/xap/1.0/}ModifyDate (date)", {"PDFA1B-INFO-CREATIONDATE-001"}},
        {"{http://ns.adobe.com/xap/1.0/}CreateDate (text)",
         {"PDFA1B-INFO-CREATIONDATE-001", "PDFA1B-INFO-MODDATE-001"}},
    };
    for (const auto& c : cases) {
        XmpMetadata xmp;
        // These XMP dates do not match D:2024, so any comparison that does run fails. The third
        // case, where neither comparison is suppressed, shows both failures.
        xmp.create_dates = {"2024-01-02 03:04"};
        xmp.modify_dates = {"2024-01-02 03:04"};
        xmp.predefined_value_type_mismatches = {c.mismatch};
        EXPECT_EQ(rule_ids(failures_of(document_with({{"CreationDate", "D:2024"}, {"ModDate", "D:2024"}}, xmp))),
                  c.expected_ids)
            << c.mismatch;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
