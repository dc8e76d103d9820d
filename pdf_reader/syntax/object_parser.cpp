/*
 * Builds Object values recursively from lexer tokens. parse_value dispatches on the token kind,
 * and arrays and dictionaries recurse with depth + 1 after checking max_depth_. An integer may
 * take the following generation and R as a reference. A failure returns nullopt up through every
 * level, and fail keeps the message with its byte offset for error().
 */
#include "pdf_reader/syntax/object_parser.hpp"

#include <utility>

#include "pdf_reader/syntax/reference_lookahead.hpp"

namespace pdf_reader {

std::optional<Object> ObjectParser::parse() { return parse_value(lexer_.next(), 0); }

std::optional<Object> ObjectParser::parse_from(Token token) { return parse_value(std::move(token), 0); }

std::nullopt_t ObjectParser::fail(std::string message, std::size_t position) {
    // Only the first message is kept; later failures on the same parser leave it unchanged.
    if (error_.empty()) error_ = std::move(message) + " at offset " + std::to_string(position);
    return std::nullopt;
}

std::nullopt_t ObjectParser::fail_too_deep(std::size_t position) {
    depth_exceeded_ = true;
    return fail("nesting deeper than " + std::to_string(max_depth_) + " levels", position);
}

std::optional<Object> ObjectParser::parse_value(Token token, std::size_t depth) {
    switch (token.kind) {
        case TokenKind::Integer:
            // When reference_beginning_with yields nothing, the token stands as a plain integer.
            if (auto reference = reference_beginning_with(lexer_, token)) return Object::reference(*reference);
            return Object::integer(token.integer);
        case TokenKind::Real:
            return Object::real(token.real);
        case TokenKind::Name:
            return names_ ? names_->name(std::move(token.text)) : Object::name(std::move(token.text));
        case TokenKind::LiteralString:
            // The second argument is false for literal strings and true for hex strings.
            return Object::string(std::move(token.text), false);
        case TokenKind::HexString:
            return Object::string(std::move(token.text), true);
        case TokenKind::ArrayOpen:
            // The check comes before recursing, so a long run of '[' fails at the limit instead of
            // growing the stack. With max_depth_ 2, "[[[" fails at the third '['.
            if (depth >= max_depth_) return fail_too_deep(token.start);
            return parse_array(depth + 1);
        case TokenKind::DictionaryOpen: {
            if (depth >= max_depth_) return fail_too_deep(token.start);
            auto dictionary = parse_dictionary_body(depth + 1);
            if (!dictionary) return std::nullopt;
            return Object::dictionary(std::move(*dictionary));
        }
        case TokenKind::Keyword:
            if (token.raw == "null") return Object();
            if (token.raw == "true") return Object::boolean(true);
            if (token.raw == "false") return Object::boolean(false);
            // At most 32 bytes of the keyword go into the message.
            return fail("unexpected keyword '" + std::string(token.raw.substr(0, 32)) + "'", token.start);
        case TokenKind::End:
            return fail("unexpected end of data", token.start);
        default:
            // Invalid tokens and stray closers such as ']' or '>>' outside their container end up
            // here.
            return fail("unexpected token", token.start);
    }
}


std::optional<Object> ObjectParser::parse_array(std::size_t depth) {
    Array elements;
    while (true) {
        Token token = lexer_.next();
        if (token.kind == TokenKind::ArrayClose) {
            // Parsed objects stay cached for the document's life: drop the growth slack.
            elements.shrink_to_fit();
            return Object::array(std::move(elements));
        }
        // An End token inside the array means its ']' never came.
        if (token.kind == TokenKind::End) return fail("unterminated array", token.start);
        auto element = parse_value(std::move(token), depth);
        // The failed element has already recorded its error; this level only passes the empty
        // result up.
        if (!element) return std::nullopt;
        elements.push_back(std::move(*element));
    }
}

std::optional<Dictionary> ObjectParser::parse_dictionary_body(std::size_t depth) {
    Dictionary dictionary;
    while (true) {
        Token key = lexer_.next();
        if (key.kind == TokenKind::DictionaryClose) {
            dictionary.shrink_to_fit();  // as for arrays
            return dictionary;
        }
        if (key.kind == TokenKind::End) return fail("unterminated dictionary", key.start);
        // Keys must be names, so "<< 1 2 >>" fails here.
        if (key.kind != TokenKind::Name) return fail("dictionary key is not a name", key.start);
        Token value_token = lexer_.next();
        if (value_token.kind == TokenKind::DictionaryClose) {
            // A key without a value reads as null, which is the same as an absent entry.
            dictionary.set(std::move(key.text), Object());
            dictionary.shrink_to_fit();
            return dictionary;
        }
        auto value = parse_value(std::move(value_token), depth);
        if (!value) return std::nullopt;
        dictionary.set(std::move(key.text), std::move(*value));
    }
}

}  // namespace pdf_reader
