#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pdf_reader/object/name_table.hpp"
#include "pdf_reader/object/object.hpp"
#include "pdf_reader/syntax/lexer.hpp"

namespace pdf_reader {

// Parses direct PDF values (numbers, names, strings, arrays, dictionaries, references, booleans,
// null) from a lexer. Nesting deeper than `max_depth` fails instead of recursing further.
class ObjectParser {
public:
    // With `names`, equal names share the table's node.
    ObjectParser(Lexer& lexer, std::size_t max_depth, NameTable* names = nullptr)
        : lexer_(lexer), max_depth_(max_depth), names_(names) {}

    // One value; empty on a syntax error (see error()). The lexer stands after the value.
    std::optional<Object> parse();
    // A value whose first token has already been read.
    std::optional<Object> parse_from(Token token);
    // Reads dictionary entries after "<<" up to the closing ">>".
    std::optional<Dictionary> parse_dictionary_body(std::size_t depth);

    const std::string& error() const { return error_; }
    // The failure was nesting beyond the limit rather than bad syntax.
    bool depth_exceeded() const { return depth_exceeded_; }

private:
    std::optional<Object> parse_value(Token token, std::size_t depth);
    std::optional<Object> parse_array(std::size_t depth);
    std::nullopt_t fail(std::string message, std::size_t position);
    std::nullopt_t fail_too_deep(std::size_t position);

    Lexer& lexer_;
    std::size_t max_depth_;
    NameTable* names_;
    std::string error_;
    bool depth_exceeded_ = false;
};

}  // namespace pdf_reader
