/*
 * Checks that find_revision_ends, given the input, the walked revisions and the known streams,
 * returns the offsets just past the end-of-line after a %%EOF whose startxref leads to a walked
 * section. Each case walks one section and may add a stream covering bytes 0 up to stream_end, and
 * any %%EOF inside that stream's data is not expected to count.
 */
#include "zezav_ivoridovid/syntax/revision_ends.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

struct EndCase {
    const char* label;
    std::string bytes;
    std::uint64_t section;                    // the walked section's offset
    std::optional<std::uint64_t> stream_end;  // a stream whose data runs from 0 to here
    std::set<std::uint64_t> ends;
};

TEST(RevisionEnds, JustPastTheEofLineOfAWalkedSection) {
    const std::string head = "%PDF-1.4\n";  // the section is read at offset 9
    const std::string tail = "startxref\n9\n%%EOF";
    // tail is 17 bytes, so eof_end is 26, the offset just past %%EOF; the LF case expects 27 and
    // the CR LF case expects 28.
    const std::size_t eof_end = head.size() + tail.size();
    const EndCase cases[] = {
        {"LF", head + tail + "\n1 0 obj", 9, {}, {eof_end + 1}},
        {"CR", head + tail + "\r1 0 obj", 9, {}, {eof_end + 1}},
        {"CR LF", head + tail + "\r\n1 0 obj", 9, {}, {eof_end + 2}},
        {"LF LF: the second starts the next revision", head + tail + "\n\n", 9, {}, {eof_end + 1}},
        {"no EOL at the end of the input", head + tail, 9, {}, {eof_end}},
        {"offset written before the section's white space", head + "startxref\n8\n%%EOF\n", 9, {}, {eof_end + 1}},
        {"offset of no walked section", head + tail + "\n", 5, {}, {}},
        {"%%EOF without startxref", head + "%%EOF\n", 9, {}, {}},
        {"startxref without %%EOF", head + "startxref\n9\nxref", 9, {}, {}},
        {"inside stream data", head + tail + "\nendstream", 9, eof_end + 1, {}},
    };
    for (const EndCase& c : cases) {
        Revision revision;
        revision.offset = c.section;
        std::map<PdfObjectId, RawStreamLocation> streams;
        // Only cases that give a stream end register a stream, so the other cases see no stream
        // data.
        if (c.stream_end) streams[PdfObjectId{1, 0}] = RawStreamLocation{0, c.stream_end, std::nullopt};
        EXPECT_EQ(find_revision_ends(c.bytes, {revision}, streams), c.ends) << c.label;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
