/*
 * Parses one "N G obj" object from the input, including any stream data. read_indirect_object
 * checks the header, parses the value, and hands a dictionary followed by the stream keyword to
 * read_stream. read_stream trusts /Length only when "endstream" follows the data, and otherwise
 * falls back to the EndstreamIndex. The `end` bound cuts the bytes seen by both, so neither the
 * parse nor the stream data can run past it. Each stream value keeps context.input alongside its
 * view of the data.
 */
#include "pdf_reader/document/indirect_object.hpp"

#include <limits>
#include <utility>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/keywords.hpp"
#include "pdf_reader/syntax/lexer.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {
namespace {

constexpr std::string_view stream_keyword = "stream";
constexpr std::string_view endstream_keyword = "endstream";

// A direct integer is used as is, and a reference goes through resolve_length, which may load
// another object; anything else, or no resolver, gives no length.
std::optional<std::int64_t> declared_length(const Dictionary& dictionary, const IndirectObjectContext& context) {
    const Object& length = dictionary.get("Length");
    if (auto value = length.as_integer()) return value;
    if (auto id = length.as_reference(); id && context.resolve_length) return context.resolve_length(*id);
    return std::nullopt;
}

// True when "endstream" stands at `position`, possibly after one end-of-line marker.
bool endstream_follows(std::string_view bytes, std::size_t position) {
    position += eol_length_at(bytes, position);
    return bytes.substr(position, endstream_keyword.size()) == endstream_keyword;
}

std::variant<IndirectObject, std::string> read_stream(IndirectObject header, Dictionary dictionary,
                                                      std::string_view bytes, std::size_t keyword_end,
                                                      const IndirectObjectContext& context) {
    // Tolerate spaces between the keyword and its end-of-line marker, and data right after the keyword.
    const std::size_t data_start = stream_data_start(bytes, keyword_end).value_or(keyword_end);

    std::size_t data_end = 0;
    const auto length = declared_length(dictionary, context);
    // /Length counts only when it fits in the remaining bytes and "endstream" follows; e.g.
    // /Length 100 with data at 50 in a 120-byte region fails and falls back to the scan.
    if (length && *length >= 0 && static_cast<std::uint64_t>(*length) <= bytes.size() - data_start &&
        endstream_follows(bytes, data_start + static_cast<std::size_t>(*length))) {
        data_end = data_start + static_cast<std::size_t>(*length);
    } else {
        auto endstream = context.endstreams ? context.endstreams->next_at_or_after(data_start) : std::nullopt;
        // A keyword that does not fit whole inside the cut bytes is rejected.
        if (endstream && *endstream + endstream_keyword.size() > bytes.size()) endstream.reset();
        if (!endstream) return "stream of object " + std::to_string(header.id.number) + " has no endstream";
        // The data stops before the end-of-line marker that precedes the keyword; for
        // "stream\r\nendstream" that marker lies before data_start, so data_end is raised to give
        // empty data.
        data_end = *endstream - eol_length_before(bytes, *endstream);
        if (data_end < data_start) data_end = data_start;
    }
    const std::string_view data = bytes.substr(data_start, data_end - data_start);
    header.value = Object::stream(Stream(std::move(dictionary), data, context.input, data_start, data.size()));
    return header;
}

std::optional<std::uint64_t> read_unsigned(Lexer& lexer, std::uint64_t max) {
    const Token token = lexer.next();
    // Non-integers, negatives and values above `max` are rejected, so an object number above
    // 2^32-1 or a generation above 65535 is no header.
    if (token.kind != TokenKind::Integer || token.integer < 0 || static_cast<std::uint64_t>(token.integer) > max) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(token.integer);
}

}  // namespace

std::variant<IndirectObject, std::string> read_indirect_object(std::size_t offset, const IndirectObjectContext& context,
                                                               std::optional<std::uint32_t> expected_number,
                                                               std::size_t end) {
    // Cutting at `end` keeps the lexer, the parser and the stream data inside the object's region.
    const std::string_view bytes = std::string_view(*context.input).substr(0, end);
    if (offset >= bytes.size()) return "offset " + std::to_string(offset) + " lies beyond the end of the file";
    Lexer lexer(bytes, offset);
    const auto number = read_unsigned(lexer, std::numeric_limits<std::uint32_t>::max());
    const auto generation = read_unsigned(lexer, std::numeric_limits<std::uint16_t>::max());
    const Token keyword = lexer.next();
    if (!number || !generation || keyword.kind != TokenKind::Keyword || keyword.raw != "obj") {
        return "no object header at offset " + std::to_string(offset);
    }
    // The mismatch is caught after the three header tokens, before any value is parsed.
    if (expected_number && *number != *expected_number) {
        return "offset " + std::to_string(offset) + " holds object " + std::to_string(*number) + ", not " +
               std::to_string(*expected_number);
    }
    IndirectObject object{{static_cast<std::uint32_t>(*number), static_cast<std::uint16_t>(*generation)}, Object()};

    ObjectParser parser(lexer, context.max_depth, context.names);
    // Reading the first token here tells a dictionary, which may start a stream, apart from any
    // other value.
    Token first = lexer.next();
    if (first.kind != TokenKind::DictionaryOpen) {
        auto value = parser.parse_from(std::move(first));
        if (!value) return "object " + std::to_string(*number) + ": " + parser.error();
        object.value = std::move(*value);
        return object;
    }
    // The opening "<<" is already consumed, so the body is parsed at depth 1.
    auto dictionary = parser.parse_dictionary_body(1);
    if (!dictionary) return "object " + std::to_string(*number) + ": " + parser.error();
    // White space and comments may sit between ">>" and the stream keyword.
    lexer.skip_white_space_and_comments();
    const std::size_t after = lexer.position();
    // Whatever follows the keyword is stream data: a dictionary is otherwise followed by endobj.
    if (bytes.substr(after, stream_keyword.size()) == stream_keyword) {
        return read_stream(std::move(object), std::move(*dictionary), bytes, after + stream_keyword.size(), context);
    }
    object.value = Object::dictionary(std::move(*dictionary));
    return object;
}

}  // namespace pdf_reader

