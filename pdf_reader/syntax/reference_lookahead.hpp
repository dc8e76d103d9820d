#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "pdf_reader/object/object.hpp"
#include "pdf_reader/syntax/lexer.hpp"

namespace pdf_reader {

// The rest of an indirect reference "{number} {generation} R", read once for the object reader,
// the content reader and the raw value parser.
struct ReferenceTail {
    std::uint16_t generation = 0;
    std::size_t end = 0;  // one past the R
};

// Called with `position` right after an object number. Skips white space and comments, reads the
// generation: an integer token (a sign, digits, then white space or a delimiter) of value 0 to
// 65535, skips white space and comments again and expects the keyword R standing alone. Nothing
// when the bytes are anything else; the caller then reads on after the object number.
std::optional<ReferenceTail> reference_tail(std::string_view bytes, std::size_t position);

// For readers that lex: the reference that the integer token `number`, just read, begins (its
// value must fit 32 bits unsigned), with the lexer moved past the R; otherwise nothing and the
// lexer stays after the number. Inline, because most integers of content (text kerning among
// them) fail the first test.
inline std::optional<ObjectId> reference_beginning_with(Lexer& lexer, const Token& number) {
    if (number.integer < 0 || number.integer > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    const auto tail = reference_tail(lexer.bytes(), lexer.position());
    if (!tail) return std::nullopt;
    lexer.seek(tail->end);
    return ObjectId{static_cast<std::uint32_t>(number.integer), tail->generation};
}

}  // namespace pdf_reader
