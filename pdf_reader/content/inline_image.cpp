/*
 * Reads an inline image once BI has been consumed. First it reads key and value pairs through an
 * ObjectParser on the shared lexer until the ID keyword. Then it finds where the data ends. When
 * the dictionary fixes the unfiltered size from width, height, components and bits, the data has
 * exactly that length, provided an EI follows it. Otherwise the first EI with white space before
 * it and a token boundary after it ends the data. The lexer is left just after EI, or at the end
 * of the bytes when no EI is found.
 */
#include "pdf_reader/content/inline_image.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {
namespace {

// The abbreviated key wins when both spellings are present.
const Object& entry(const Dictionary& dictionary, std::string_view abbreviation, std::string_view full) {
    const Object* value = dictionary.find(abbreviation);
    return value ? *value : dictionary.get(full);
}

// For an array colour space, the family name is the first element. Indexed counts as 1 because
// each sample is one index; for example, [/Indexed /DeviceRGB 255 <...>] gives 1.
std::optional<std::uint64_t> components(const Object& colour_space) {
    const Object* name = &colour_space;
    if (const Array* array = colour_space.as_array(); array && !array->empty()) name = &array->front();
    const std::string* text = name->as_name();
    if (!text) return std::nullopt;
    if (*text == "G" || *text == "DeviceGray" || *text == "CalGray" || *text == "I" || *text == "Indexed") return 1;
    if (*text == "RGB" || *text == "DeviceRGB" || *text == "CalRGB" || *text == "Lab") return 3;
    if (*text == "CMYK" || *text == "DeviceCMYK") return 4;
    // When the count is unknown, the size stays unknown too, and the data end falls back to
    // searching for EI.
    return std::nullopt;  // a named resource: unknown here
}

// Size of unfiltered image data from its dimensions, when the dictionary tells it.
std::optional<std::uint64_t> unfiltered_size(const Dictionary& dictionary) {
    // With any filter, the encoded length no longer follows from the dimensions.
    if (!entry(dictionary, "F", "Filter").is_null()) return std::nullopt;
    const auto width = entry(dictionary, "W", "Width").as_integer();
    const auto height = entry(dictionary, "H", "Height").as_integer();
    // Limiting each side to 2^24 keeps the arithmetic inside uint64: the bytes per row are at most
    // 2^24·4·16/8 = 2^27, and 2^27·2^24 = 2^51.
    constexpr std::int64_t max_side = 1 << 24;
    if (!width || !height || *width <= 0 || *height <= 0 || *width > max_side || *height > max_side) return std::nullopt;
    std::optional<std::uint64_t> colours;
    std::optional<std::int64_t> bits;
    if (entry(dictionary, "IM", "ImageMask").as_boolean().value_or(false)) {
        colours = 1;
        bits = 1;
    } else {
        colours = components(entry(dictionary, "CS", "ColorSpace"));
        bits = entry(dictionary, "BPC", "BitsPerComponent").as_integer();
    }
    if (!colours || !bits || *bits <= 0 || *bits > 16) return std::nullopt;
    // Each row is padded to whole bytes. For example, width 3 with 1 colour at 1 bit gives (3+7)/8
    // = 1 byte per row, and a height of 2 gives 2 bytes.
    const std::uint64_t row = (static_cast<std::uint64_t>(*width) * *colours * static_cast<std::uint64_t>(*bits) + 7) / 8;
    return row * static_cast<std::uint64_t>(*height);
}

// Position of the EI that ends data starting at `start`: white space before it, a token end after.
std::optional<std::size_t> find_end_marker(std::string_view bytes, std::size_t start) {
    for (auto found = bytes.find("EI", start); found != std::string_view::npos; found = bytes.find("EI", found + 1)) {
        // found > 0 guards the look-back at bytes[found-1]. Requiring white space before EI and a
        // boundary after it skips "EI" bytes that happen to lie inside the image data.
        if (found > 0 && is_white_space(static_cast<unsigned char>(bytes[found - 1])) && is_token_boundary(bytes, found + 2)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

ContentOperation read_inline_image(Lexer& lexer, std::size_t max_depth) {
    ContentOperation operation{"BI", {}};
    Dictionary dictionary;
    while (true) {
        // This position is saved so the lexer can rewind when a key or a value fails.
        const std::size_t before = lexer.position();
        Token key = lexer.next();
        if (key.kind == TokenKind::Keyword && key.raw == "ID") break;
        ObjectParser parser(lexer, max_depth);
        // A key that is not a name, or a value that does not parse, rewinds to before that key and
        // returns "BI" with no operands. parse_content then reads the same bytes again as ordinary
        // content.
        std::optional<Object> value = key.kind == TokenKind::Name ? parser.parse() : std::nullopt;
        if (!value) {
            lexer.seek(before);
            return operation;
        }
        dictionary.set(std::move(key.text), std::move(*value));
    }

    const std::string_view bytes = lexer.bytes();
    std::size_t start = lexer.position();
    // The single white-space byte after ID separates ID from the data and is not part of it.
    if (start < bytes.size() && is_white_space(static_cast<unsigned char>(bytes[start]))) ++start;
    // These defaults apply when no EI is found: the data runs to the end of the bytes and parsing
    // resumes there.
    std::size_t data_end = bytes.size();
    std::size_t resume = bytes.size();
    std::optional<std::uint64_t> size = unfiltered_size(dictionary);
    std::optional<std::size_t> marker;
    // The size is compared with the remaining length by subtraction, so a huge size cannot
    // overflow start + size.
    if (size && *size <= bytes.size() - start) {
        std::size_t after = start + static_cast<std::size_t>(*size);
        while (after < bytes.size() && is_white_space(static_cast<unsigned char>(bytes[after]))) ++after;
        // The computed length is accepted only if EI, after optional white space, follows exactly
        // where the data should end; otherwise the search below decides.
        if (bytes.substr(after, 2) == "EI" && is_token_boundary(bytes, after + 2)) {
            data_end = start + static_cast<std::size_t>(*size);
            resume = after + 2;
            marker = after;
        }
    }
    if (!marker) {
        marker = find_end_marker(bytes, start);
        if (marker) {
            // The marker can equal start when the white space before it is the separator after ID;
            // the data is then empty.
            data_end = *marker > start ? *marker - 1 : start;  // the white space before EI is not data
            resume = *marker + 2;
        }
    }
    operation.operands.push_back(Object::dictionary(std::move(dictionary)));
    operation.operands.push_back(Object::string(std::string(bytes.substr(start, data_end - start))));
    // Parsing resumes just after "EI", or at the end when no EI was found.
    lexer.seek(resume);
    return operation;
}

}  // namespace pdf_reader
