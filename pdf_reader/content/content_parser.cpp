/*
 * Splits decoded content into operations by pulling tokens from one Lexer. Scalar tokens pile up
 * as pending operands, arrays and dictionaries are parsed by an ObjectParser that reads from the
 * same lexer, and every other keyword closes an operation that takes the pending operands. "BI"
 * hands the lexer to read_inline_image, which consumes the image through its EI. Only nesting
 * deeper than max_depth stops the parse with an error; any other malformed input just discards the
 * pending operands.
 */
#include "pdf_reader/content/content_parser.hpp"

#include <utility>

#include "pdf_reader/content/inline_image.hpp"
#include "pdf_reader/syntax/lexer.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {

// Operands collect across tokens until a keyword closes an operation, so "1 2 m" gives one
// operation "m" with two operands.
ContentParse parse_content(std::string_view bytes, std::size_t max_depth) {
    ContentParse result;
    Lexer lexer(bytes);
    std::vector<Object> operands;
    while (true) {
        Token token = lexer.next();
        switch (token.kind) {
            case TokenKind::End:
                return result;
            case TokenKind::Integer:
                operands.push_back(Object::integer(token.integer));
                break;
            case TokenKind::Real:
                operands.push_back(Object::real(token.real));
                break;
            case TokenKind::Name:
                operands.push_back(Object::name(std::move(token.text)));
                break;
            case TokenKind::LiteralString:
                operands.push_back(Object::string(std::move(token.text), false));
                break;
            case TokenKind::HexString:
                operands.push_back(Object::string(std::move(token.text), true));
                break;
            case TokenKind::ArrayOpen:
            case TokenKind::DictionaryOpen: {
                // The parser reads from this same lexer, so when it returns the lexer already sits
                // after the whole composite; parse_from is given the opening token that has
                // already been read.
                ObjectParser parser(lexer, max_depth);
                auto value = parser.parse_from(std::move(token));
                if (value) {
                    operands.push_back(std::move(*value));
                } else if (parser.depth_exceeded()) {
                    result.error = "content " + parser.error();
                    return result;
                } else {
                    // A malformed array or dictionary also drops the operands read before it, so
                    // the next operator sees only operands that come after the bad value.
                    operands.clear();
                }
                break;
            }
            case TokenKind::Keyword:
                // The lexer reports true, false and null as keywords, but in content they are
                // operands and not operators.
                if (token.raw == "true" || token.raw == "false") {
                    operands.push_back(Object::boolean(token.raw == "true"));
                } else if (token.raw == "null") {
                    operands.push_back(Object());
                } else if (token.raw == "BI") {
                    // Operands written before BI are discarded, because the inline-image operation
                    // carries only the dictionary and the data that read_inline_image collects.
                    operands.clear();
                    result.operations.push_back(read_inline_image(lexer, max_depth));
                } else {
                    // After the move, clear() puts the moved-from vector back into a known empty
                    // state for the next operation.
                    result.operations.push_back({std::string(token.raw), std::move(operands)});
                    operands.clear();
                }
                break;
            default:  // stray delimiters and unreadable strings
                operands.clear();
                break;
        }
    }
}

}  // namespace pdf_reader
