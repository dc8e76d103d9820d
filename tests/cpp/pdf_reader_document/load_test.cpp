/*
 * Tests Document::load across classic cross-reference tables, cross-reference streams, hybrid
 * files, incremental updates, stream lengths, object streams and resource bounds. PdfBuilder
 * assembles the file bytes. load_ok and refusal split the variant result into a Document or the
 * refusal message, and integer_object reads one object as an integer. Many cases check that a
 * broken object or an exceeded limit loses only that object while the rest loads, and that
 * whole-file refusals carry exact messages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include <variant>

#include "pdf_reader/document/document.hpp"
#include "tests/cpp/support/pdf_builder.hpp"

namespace pdf_reader {
namespace {

using pdf_reader_test::object_stream_body;
using pdf_reader_test::PdfBuilder;

// ADD_FAILURE records the refusal without stopping, then std::get throws on the LoadError, which
// ends the test.
Document load_ok(const std::string& bytes) {
    auto loaded = Document::load(bytes);
    if (auto* error = std::get_if<LoadError>(&loaded)) ADD_FAILURE() << "refused: " << error->message;
    return std::move(std::get<Document>(loaded));
}

std::string refusal(const std::string& bytes) {
    auto loaded = Document::load(bytes);
    auto* error = std::get_if<LoadError>(&loaded);
    // "(loaded)" lets a case that expected a refusal fail with readable output.
    return error ? error->message : std::string("(loaded)");
}

std::optional<std::int64_t> integer_object(const Document& document, std::uint32_t number) {
    const auto object = document.object({number, 0});
    // A missing object and a non-integer object both give nullopt.
    return object ? object->as_integer() : std::nullopt;
}

TEST(ClassicTable, LoadsTrailerVersionAndObjects) {
    PdfBuilder pdf("1.6");
    pdf.add(1, "<< /Type /Catalog /Pages 2 0 R >>").add(2, "<< /Type /Pages /Kids [] /Count 0 >>").add(3, "(text)");
    pdf.table("/Root 1 0 R");
    const Document document = load_ok(pdf.bytes());
    EXPECT_EQ(document.version(), "1.6");
    EXPECT_FALSE(document.xref_from_stream());
    EXPECT_EQ(document.trailer().get("Root").as_reference(), (ObjectId{1, 0}));
    // resolve follows /Root to the catalog dictionary.
    EXPECT_TRUE(document.resolve(document.trailer().get("Root")).as_dictionary()->get("Type").is_name("Catalog"));
    EXPECT_EQ(document.object({3, 0})->as_string()->bytes, "text");
    // The generation must match too, so {3, 1} is absent although object 3 exists.
    EXPECT_FALSE(document.object({3, 1}));  // wrong generation
    EXPECT_FALSE(document.object({9, 0}));
    // size() counts the three in-use objects, while xref_entries() also includes the free entry
    // for object 0, making four.
    EXPECT_EQ(document.size(), 3u);
    ASSERT_EQ(document.xref_entries().size(), 4u);
    EXPECT_EQ(document.xref_entries()[0].kind, XrefEntryKind::Free);
    EXPECT_EQ(document.xref_entries()[1].kind, XrefEntryKind::InUse);
    // An in-use entry records the byte position of its "1 0 obj" line.
    EXPECT_EQ(document.xref_entries()[1].offset, pdf.bytes().find("1 0 obj"));
}

TEST(ClassicTable, OneUnreadableObjectIsAbsentAndTheRestLoads) {
    PdfBuilder pdf;
    // "<< /A 1" is never closed, so only object 1 drops out and object_ids lists 2 and 3.
    pdf.add(1, "<< /A 1").add(2, "7").add(3, "8");
    pdf.table();
    const Document document = load_ok(pdf.bytes());
    EXPECT_FALSE(document.object({1, 0}));
    EXPECT_EQ(integer_object(document, 2), 7);
    EXPECT_EQ(document.object_ids(), (std::vector<ObjectId>{{2, 0}, {3, 0}}));
}

TEST(ClassicTable, HeaderAfterLeadingGarbageShiftsOffsets) {
    PdfBuilder pdf;
    pdf.add(1, "11");
    pdf.table();
    // The builder's offsets were computed without the four junk bytes, yet object 1 still loads,
    // so offsets are read relative to header_offset.
    const Document document = load_ok("JUNK" + pdf.bytes());
    EXPECT_EQ(document.header_offset(), 4u);
    EXPECT_EQ(integer_object(document, 1), 11);
}

TEST(ClassicTable, FileStartingWithTheMarkerButNoVersionIsReadWithoutVersion) {
    PdfBuilder pdf("a.4");
    pdf.add(1, "11");
    pdf.table();
    // A marker at the very start without a valid version loads with an empty version. The same
    // marker after other bytes is refused, as the refusal cases show.
    const Document document = load_ok(pdf.bytes());
    EXPECT_EQ(document.version(), "");
    EXPECT_EQ(integer_object(document, 1), 11);
}

TEST(ClassicTable, FirstSubsectionStartingAtOneWithObjectZeroIsRead) {
    const std::string body = "%PDF-1.4\n1 0 obj\n5\nendobj\n";
    // The subsection claims to start at 1, but its first entry is the free entry for object 0.
    // Object 1 at offset 9, just past the 9-byte "%PDF-1.4\n", is still read.
    const std::string xref = "xref\n1 2\n0000000000 65535 f\r\n0000000009 00000 n\r\ntrailer\n<< /Size 2 >>\n";
    const Document document = load_ok(body + xref + "startxref\n" + std::to_string(body.size()) + "\n%%EOF\n");
    EXPECT_EQ(integer_object(document, 1), 5);
}

TEST(Refusal, UnreadableStructuresAreRefusedWithAText) {
    PdfBuilder good;
    good.add(1, "1");
    good.table();
    const std::string body = "%PDF-1.4\n1 0 obj\n1\nendobj\n";
    // body is 26 bytes, so startxref points at byte 26, where the given xref text begins.
    const auto with_xref = [&](const std::string& xref) {
        return body + xref + "startxref\n" + std::to_string(body.size()) + "\n%%EOF\n";
    };
    struct Case {
        std::string name, bytes, message;
    };
    // Offsets count from the 26-byte body. "xref\n" and "0 2\n" end at 35, and one 20-byte entry
    // ends at 55, where the bad entry starts. In "0 a" the bad token 'a' sits at 33. Offset 9 is
    // "1 0 obj", read as a would-be stream, and 1100 leading bytes push the header past the first
    // kilobyte.
    const Case cases[] = {
        {"no header", "hello\n" + good.bytes().substr(9), "no %PDF-x.y header in the first kilobyte"},
        {"header without version after other bytes", "JUNK%PDF-x\n" + good.bytes().substr(9),
         "no %PDF-x.y header in the first kilobyte"},
        {"header too late", std::string(1100, ' ') + good.bytes(), "no %PDF-x.y header in the first kilobyte"},
        {"no startxref", body, "no readable startxref offset"},
        {"startxref not a number", body + "startxref\nabc\n%%EOF", "no readable startxref offset"},
        {"startxref into nothing", body + "startxref\n999999\n%%EOF", "cross-reference offset 999999 lies beyond the end of the file"},
        {"startxref at an object", body + "startxref\n9\n%%EOF", "cross-reference offset does not point to a stream"},
        {"startxref at garbage", body + "startxref\n1\n%%EOF", "no cross-reference data at offset 1"},
        {"bad entry", with_xref("xref\n0 2\n0000000000 65535 f\r\n00000000x9 00000 n\r\ntrailer\n<< >>\n"),
         "malformed cross-reference entry at offset 55"},
        {"bad subsection", with_xref("xref\n0 a\ntrailer\n<< >>\n"), "malformed cross-reference subsection header at offset 33"},
        {"no trailer", with_xref("xref\n0 1\n0000000000 65535 f\r\n"), "malformed cross-reference subsection header at offset 55"},
        {"bad trailer", with_xref("xref\n0 1\n0000000000 65535 f\r\ntrailer\n<< /Size 1 /X ( >>\n"),
         "unreadable trailer dictionary: unexpected token at offset 77"},
        {"unterminated trailer", with_xref("xref\n0 1\n0000000000 65535 f\r\ntrailer\n<< /Size 1\n"),
         "unreadable trailer dictionary: dictionary key is not a name at offset 74"},
    };
    // Each message is matched exactly, including the offsets embedded in it.
    for (const auto& c : cases) EXPECT_EQ(refusal(c.bytes), c.message) << c.name;
}

TEST(XrefStream, ReadsEntriesAndCompressedObjects) {
    PdfBuilder pdf("1.5");
    // Object stream 2 holds objects 3 and 4, and the map passed to stream gives each compressed
    // object its containing stream and index.
    pdf.add(1, "<< /Type /Catalog >>").add(2, object_stream_body({{3, "(in stream)"}, {4, "<< /Ref 1 0 R >>"}}));
    pdf.stream(5, "/Root 1 0 R", {{3, {2, 0}}, {4, {2, 1}}});
    const Document document = load_ok(pdf.bytes());
    EXPECT_TRUE(document.xref_from_stream());
    // The trailer comes from the cross-reference stream's dictionary, hence /Type /XRef.
    EXPECT_TRUE(document.trailer().get("Type").is_name("XRef"));
    EXPECT_EQ(document.object({3, 0})->as_string()->bytes, "in stream");
    EXPECT_EQ(document.object({4, 0})->as_dictionary()->get("Ref").as_reference(), (ObjectId{1, 0}));
    const auto& entries = document.xref_entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2].kind, XrefEntryKind::Compressed);
    EXPECT_EQ(entries[2].object_stream, 2u);
    EXPECT_EQ(entries[3].stream_index, 1u);
    EXPECT_EQ(document.size(), 5u);  // the object stream and the cross-reference stream count too
}

TEST(XrefStream, AbsurdFieldsAreRefused) {
    const std::string body = "%PDF-1.5\n";
    // with_stream makes the cross-reference stream the file's only object, at offset 9, and points
    // startxref at it.
    const auto with_stream = [&](const std::string& dictionary, const std::string& data) {
        const std::string object = "1 0 obj\n<< /Type /XRef " + dictionary + " /Length " + std::to_string(data.size()) +
                                   " >>\nstream\n" + data + "\nendstream\nendobj\n";
        return body + object + "startxref\n" + std::to_string(body.size()) + "\n%%EOF\n";
    };
    struct Case {
        std::string dictionary, message;
    };
    // Each case breaks one field: a /W width out of range or negative, all-zero widths, a /W with
    // two items, no /Size, an odd-length or negative /Index, or an unknown filter.
    const Case cases[] = {
        {"/Size 1 /W [1 9 1]", "cross-reference stream /W value out of range"},
        {"/Size 1 /W [1 -1 1]", "cross-reference stream /W value out of range"},
        {"/Size 1 /W [0 0 0]", "cross-reference stream /W describes empty entries"},
        {"/Size 1 /W [1 2]", "cross-reference stream without a valid /W"},
        {"/W [1 2 1]", "cross-reference stream without a valid /Size"},
        {"/Size 1 /W [1 2 1] /Index [0]", "cross-reference stream /Index has an odd length"},
        {"/Size 1 /W [1 2 1] /Index [0 -4]", "cross-reference stream /Index holds an invalid range"},
        {"/Size 1 /W [1 2 1] /Filter /Nope", "cross-reference stream: unknown filter /Nope"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(with_stream(c.dictionary, "")), c.message) << c.dictionary;
    // A huge count with little data reads only the entries present.
    const Document document = load_ok(with_stream("/Size 4000000000 /W [1 2 1]", std::string("\x01\x00\x09\x00", 4)));
    EXPECT_EQ(document.xref_entries().size(), 1u);
}

TEST(XrefStream, EntryCapHoldsWithinOneStream) {
    // Three one-byte free entries: the cap refuses the stream while reading it.
    const std::string body = "%PDF-1.5\n";
    const std::string data(3, '\0');
    // /W [1 0 0] makes each entry one byte, so three zero bytes are three free entries, one more
    // than the cap of 2.
    const std::string object = "1 0 obj\n<< /Type /XRef /Size 3 /W [1 0 0] /Length 3 >>\nstream\n" + data +
                               "\nendstream\nendobj\n";
    const std::string file = body + object + "startxref\n" + std::to_string(body.size()) + "\n%%EOF\n";
    LoadOptions options;
    options.max_xref_entries = 2;
    const auto loaded = Document::load(file, options);
    ASSERT_TRUE(std::holds_alternative<LoadError>(loaded));
    EXPECT_EQ(std::get<LoadError>(loaded).message, "more than 2 cross-reference entries");
}

TEST(Hybrid, TableAndXRefStmTogether) {
    PdfBuilder pdf("1.5");
    pdf.add(1, "<< /Type /Catalog >>").add(2, object_stream_body({{3, "33"}}));
    const std::size_t xref_stream = pdf.stream(4, "", {{3, {2, 0}}}, false);
    // The table repeats object 1 and lists the compressed object 3 as free for older readers.
    std::string table = "xref\n0 2\n0000000000 65535 f\r\n" + std::string(10 - std::to_string(pdf.bytes().find("1 0 obj")).size(), '0') +
                        std::to_string(pdf.bytes().find("1 0 obj")) + " 00000 n\r\n3 1\n0000000000 00001 f\r\n";
    const std::size_t table_offset = pdf.bytes().size();
    pdf.raw(table + "trailer\n<< /Size 5 /Root 1 0 R /XRefStm " + std::to_string(xref_stream) + " >>\nstartxref\n" +
            std::to_string(table_offset) + "\n%%EOF\n");
    const Document document = load_ok(pdf.bytes());
    // The main section is a table, so xref_from_stream() is false, yet object 3 is still found
    // through /XRefStm.
    EXPECT_FALSE(document.xref_from_stream());
    EXPECT_EQ(integer_object(document, 3), 33);
    EXPECT_TRUE(document.trailer().contains("XRefStm"));
}

TEST(Hybrid, UnreadableXRefStmIsRefused) {
    PdfBuilder pdf;
    pdf.add(1, "1");
    pdf.table("/XRefStm 9");
    EXPECT_EQ(refusal(pdf.bytes()), "/XRefStm: no cross-reference data at offset 9");
}

TEST(Incremental, NewerRevisionsWinAndFreedObjectsDisappear) {
    PdfBuilder pdf;
    pdf.add(1, "1").add(2, "2").add(3, "3");
    pdf.table("/Root 1 0 R");
    pdf.add(2, "20");
    pdf.raw("");
    // Object 2 gets a newer body "20" in a second revision whose trailer carries /Marker.
    const std::size_t second = pdf.table("/Marker (second)", false);
    // A third revision that frees object 3.
    const std::string third = "xref\n3 1\n0000000000 00001 f\r\ntrailer\n<< /Size 4 /Prev " + std::to_string(second) + " >>\n";
    const std::string bytes = pdf.bytes() + third + "startxref\n" + std::to_string(pdf.bytes().size()) + "\n%%EOF\n";
    const Document document = load_ok(bytes);
    EXPECT_EQ(integer_object(document, 1), 1);
    EXPECT_EQ(integer_object(document, 2), 20);
    EXPECT_FALSE(document.object({3, 0}));
    // Only the newest trailer is kept, and it lacks /Marker.
    EXPECT_FALSE(document.trailer().contains("Marker"));  // the newest trailer only
    // Only objects 1 and 2 remain after object 3 is freed.
    EXPECT_EQ(document.size(), 2u);
}

TEST(Incremental, TooManySectionsOrEntriesAreRefused) {
    PdfBuilder pdf;
    pdf.add(1, "1");
    pdf.table();
    pdf.add(2, "2");
    pdf.table("", false);
    pdf.add(3, "3");
    pdf.table("", false);
    LoadOptions options;
    // Three tables make three sections, so a cap of 2 refuses the file and a cap of 3 accepts it.
    options.max_xref_sections = 2;
    auto loaded = Document::load(pdf.bytes(), options);
    ASSERT_TRUE(std::holds_alternative<LoadError>(loaded));
    EXPECT_EQ(std::get<LoadError>(loaded).message, "more than 2 cross-reference sections");
    options.max_xref_sections = 3;
    EXPECT_TRUE(std::holds_alternative<Document>(Document::load(pdf.bytes(), options)));
    // Entries add up as 2 + 1 + 1 = 4, so a cap of 4 loads and a cap of 3 is refused.
    options.max_xref_entries = 4;  // the first table has objects 0 and 1, the others one each
    EXPECT_TRUE(std::holds_alternative<Document>(Document::load(pdf.bytes(), options)));
    options.max_xref_entries = 3;
    loaded = Document::load(pdf.bytes(), options);
    ASSERT_TRUE(std::holds_alternative<LoadError>(loaded));
    EXPECT_EQ(std::get<LoadError>(loaded).message, "more than 3 cross-reference entries");
}

TEST(Incremental, PrevCyclesEndTheChain) {
    for (const std::string& prev : {std::string("SELF"), std::string("9")}) {
        const std::string body = "%PDF-1.4\n1 0 obj\n5\nendobj\n";
        const std::string offset = std::to_string(body.size());
        // The /Prev written here equals this table's own offset, so following it leads back to the
        // same section. The loader ends the chain there and still reads object 1.
        std::string trailer = "xref\n0 2\n0000000000 65535 f\r\n0000000009 00000 n\r\ntrailer\n<< /Size 2 /Prev " +
                              (prev == "SELF" ? offset : std::to_string(body.size())) + " >>\n";
        const Document document = load_ok(body + trailer + "startxref\n" + offset + "\n%%EOF\n");
        EXPECT_EQ(integer_object(document, 1), 5);
    }
}

TEST(StreamData, LengthDirectByReferenceWrongOrMissing) {
    struct Case {
        std::string name, dictionary, stored, expected;
    };
    // Every case yields "hello" whatever /Length says, whether short, long, absurd, negative,
    // missing, unresolvable, or pointing back at the stream itself through object 1. Object 9
    // holds the correct length 5.
    const Case cases[] = {
        {"direct", "/Length 5", "hello", "hello"},
        {"by reference", "/Length 9 0 R", "hello", "hello"},
        {"endstream right after the data", "/Length 5", "hello", "hello"},
        {"too short", "/Length 3", "hello", "hello"},
        {"too long", "/Length 7", "hello", "hello"},
        {"absurd", "/Length 99999999999999", "hello", "hello"},
        {"negative", "/Length -5", "hello", "hello"},
        {"missing", "", "hello", "hello"},
        {"reference to nothing", "/Length 77 0 R", "hello", "hello"},
        {"reference to itself", "/Length 1 0 R", "hello", "hello"},
        {"data holding an EOL", "/Length 7", "he\r\nllo", "he\r\nllo"},
        {"CR LF before endstream, no length", "", "two\r\nlines", "two\r\nlines"},
        {"empty", "/Length 0", "", ""},
    };
    for (const auto& c : cases) {
        PdfBuilder pdf;
        pdf.add(1, "<< " + c.dictionary + " >>\nstream\n" + c.stored + "\nendstream").add(9, "5");
        pdf.table();
        const Document document = load_ok(pdf.bytes());
        const auto object = document.object({1, 0});
        ASSERT_TRUE(object && object->is_stream()) << c.name;
        EXPECT_EQ(object->as_stream()->data(), c.expected) << c.name;
        // The data starts right after "stream\n", which is 7 bytes long.
        EXPECT_EQ(object->as_stream()->data_offset(), pdf.bytes().find("stream\n") + 7) << c.name;
    }
}

TEST(StreamData, NoEndstreamMakesTheObjectAbsent) {
    PdfBuilder pdf;
    // No endstream follows object 1's data, so only object 1 is lost and object 2 still loads.
    pdf.add(1, "<< /Length 500 >>\nstream\nabc").add(2, "2");
    pdf.table();
    const Document document = load_ok(pdf.bytes());
    // Object 1's data runs to the next endstream, which does not exist before object 2.
    EXPECT_FALSE(document.object({1, 0}));
    EXPECT_EQ(integer_object(document, 2), 2);
}

TEST(ObjectStreams, ExtendsChainsAndSelfContainment) {
    PdfBuilder pdf("1.5");
    pdf.add(1, object_stream_body({{4, "44"}}))
        .add(2, object_stream_body({{5, "55"}}, "/Extends 1 0 R"))
        .add(3, object_stream_body({{6, "66"}}, "/Extends 3 0 R"));  // extends itself
    // 4 is said to be in 2 but lives in 1, which 2 extends; 7 is nowhere; 8 claims to be inside
    // object stream 8 itself; 9 is in 3 whose /Extends loops.
    pdf.stream(10, "", {{4, {2, 0}}, {5, {2, 0}}, {6, {3, 0}}, {7, {3, 0}}, {8, {8, 0}}, {9, {3, 5}}});
    const Document document = load_ok(pdf.bytes());
    EXPECT_EQ(integer_object(document, 4), 44);
    EXPECT_EQ(integer_object(document, 5), 55);
    EXPECT_EQ(integer_object(document, 6), 66);
    EXPECT_FALSE(document.object({7, 0}));
    EXPECT_FALSE(document.object({8, 0}));
    EXPECT_FALSE(document.object({9, 0}));
}

TEST(ObjectStreams, AbsurdHeadersReadNoMembers) {
    struct Case {
        std::string name, body;
    };
    const Case cases[] = {
        {"huge /N", "<< /Type /ObjStm /N 4000000000 /First 4 /Length 6 >>\nstream\n4 0 7\nendstream"},
        {"/First beyond data", "<< /Type /ObjStm /N 1 /First 900 /Length 6 >>\nstream\n4 0 7\nendstream"},
        {"negative /N", "<< /Type /ObjStm /N -1 /First 4 /Length 6 >>\nstream\n4 0 7\nendstream"},
        {"offset beyond data", "<< /Type /ObjStm /N 1 /First 4 /Length 6 >>\nstream\n4 9 7\nendstream"},
    };
    for (const auto& c : cases) {
        PdfBuilder pdf("1.5");
        pdf.add(1, c.body);
        pdf.stream(10, "", {{4, {1, 0}}});
        const Document document = load_ok(pdf.bytes());
        const auto member = document.object({4, 0});
        if (c.name == "huge /N") {
            EXPECT_EQ(member ? member->as_integer() : std::nullopt, 7) << c.name;
        } else {
            EXPECT_FALSE(member) << c.name;
        }
    }
}

TEST(ObjectStreams, DecodedDataKeptIsCapped) {
    PdfBuilder pdf("1.5");
    pdf.add(1, object_stream_body({{3, "(first stream)"}})).add(2, object_stream_body({{4, "(second stream)"}}));
    pdf.stream(10, "", {{3, {1, 0}}, {4, {2, 0}}});
    LoadOptions options;
    // Object stream 1 is kept and object stream 2 is dropped, so only object 3 can be read.
    options.max_total_object_stream_size = 30;  // room for one of the two
    auto loaded = Document::load(pdf.bytes(), options);
    const Document& document = std::get<Document>(loaded);
    EXPECT_TRUE(document.object({3, 0}));
    EXPECT_FALSE(document.object({4, 0}));
}

TEST(ObjectStreams, MembersSharingAnOffsetShareTheValue) {
    PdfBuilder pdf("1.5");
    // /First 8 points at "77", and both members have offset 0, so both read 77.
    pdf.add(1, "<< /Type /ObjStm /N 2 /First 8 /Length 10 >>\nstream\n3 0 4 0 77\nendstream");
    pdf.stream(10, "", {{3, {1, 0}}, {4, {1, 1}}});
    const Document document = load_ok(pdf.bytes());
    EXPECT_EQ(integer_object(document, 3), 77);
    EXPECT_EQ(integer_object(document, 4), 77);
}

TEST(Bounds, AnObjectEndsWhereTheNextBegins) {
    PdfBuilder pdf;
    // If object 1 were not bounded by object 2's offset, its open string would run on into object
    // 2's ")".
    pdf.add(1, "(unterminated").add(2, "42 )");
    pdf.table();
    const Document document = load_ok(pdf.bytes());
    EXPECT_FALSE(document.object({1, 0}));  // its string may not swallow object 2
    EXPECT_EQ(integer_object(document, 2), 42);
}

TEST(Bounds, LongChainsOfLengthReferencesStillLoad) {
    // Each stream's /Length names the next stream, so reading one reads the whole chain.
    PdfBuilder pdf;
    // Stream i's /Length refers to stream i+1. The last one refers to the missing object 101, so
    // its length falls back to the endstream search.
    constexpr std::uint32_t chain = 100;
    for (std::uint32_t i = 1; i <= chain; ++i) {
        pdf.add(i, "<< /Length " + std::to_string(i + 1) + " 0 R >>\nstream\ndata\nendstream");
    }
    pdf.table();
    const Document document = load_ok(pdf.bytes());
    EXPECT_EQ(document.object({1, 0})->as_stream()->data(), "data");
    EXPECT_EQ(document.size(), chain);
}

TEST(Bounds, LongChainsThroughObjectStreamsStillLoad) {
    // Object stream i holds the value 200+i, and the /Length of stream i-1 as member 100+(i-1):
    // reading the first value reads the whole chain.
    constexpr std::uint32_t chain = 40;
    // Padding every length to eight digits keeps a stream's size the same whatever value it holds,
    // so the lengths from the first pass stay valid.
    const auto padded = [](std::size_t value) {
        const std::string digits = std::to_string(value);
        return std::string(8 - digits.size(), '0') + digits;
    };
    const auto body = [&](std::uint32_t i, const std::vector<std::size_t>& lengths) {
        std::vector<std::pair<std::uint32_t, std::string>> members{{200 + i, "(value " + std::to_string(i) + ")"}};
        if (i > 1) members.emplace_back(100 + i - 1, padded(lengths[i - 1]));
        return object_stream_body(members);
    };
    // Reads the number after "/Length ", the eight characters of the key and its space.
    const auto declared_length = [](const std::string& text) { return std::stoul(text.substr(text.find("/Length ") + 8)); };
    std::vector<std::size_t> lengths(chain + 1);
    // The first pass measures each stream. Stream i contains stream i-1's padded length, which has
    // a fixed size.
    for (std::uint32_t i = 1; i <= chain; ++i) lengths[i] = declared_length(body(i, lengths));  // values do not change sizes

    PdfBuilder pdf("1.5");
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> compressed;
    for (std::uint32_t i = 1; i <= chain; ++i) {
        std::string text = body(i, lengths);
        if (i < chain) {
            const std::string length = "/Length " + std::to_string(lengths[i]);
            // Stream i's direct /Length is replaced by a reference to object 100+i, which lives at
            // index 1 of stream i+1. Reading stream 1 therefore needs stream 2, and so on down to
            // stream 40, whose length stays direct.
            text.replace(text.find(length), length.size(), "/Length " + std::to_string(100 + i) + " 0 R");
            compressed[100 + i] = {i + 1, 1};
        }
        // Each value 200+i is member 0 of its own stream i.
        compressed[200 + i] = {i, 0};
        pdf.add(i, text);
    }
    pdf.stream(300, "", compressed);
    const Document document = load_ok(pdf.bytes());
    for (std::uint32_t i = 1; i <= chain; ++i) {
        const auto value = document.object({200 + i, 0});
        ASSERT_TRUE(value) << i;
        EXPECT_EQ(value->as_string()->bytes, "value " + std::to_string(i));
        if (i < chain) {
            EXPECT_EQ(integer_object(document, 100 + i), static_cast<std::int64_t>(lengths[i])) << i;
        }
    }
}

TEST(Bounds, DeeplyNestedObjectIsAbsent) {
    PdfBuilder pdf;
    // Five thousand nested arrays make object 1 absent while object 2 still loads.
    pdf.add(1, std::string(5000, '[') + std::string(5000, ']')).add(2, "2");
    pdf.table();
    const Document document = load_ok(pdf.bytes());
    EXPECT_FALSE(document.object({1, 0}));
    EXPECT_EQ(integer_object(document, 2), 2);
}

TEST(Bounds, ReferenceChainsResolveToNullWhenTooLongOrCyclic) {
    PdfBuilder pdf;
    pdf.add(1, "2 0 R").add(2, "1 0 R").add(3, "4 0 R").add(4, "(end)");
    pdf.table();
    const Document document = load_ok(pdf.bytes());
    // 1 0 R and 2 0 R point at each other, so resolving gives null. The two-step chain from 3
    // reaches the string.
    EXPECT_TRUE(document.resolve(Object::reference({1, 0})).is_null());
    EXPECT_EQ(document.resolve(Object::reference({3, 0})).as_string()->bytes, "end");
}

}  // namespace
}  // namespace pdf_reader
