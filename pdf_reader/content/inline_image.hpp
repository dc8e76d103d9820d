#pragma once

#include <cstddef>

#include "pdf_reader/content/content_parser.hpp"
#include "pdf_reader/syntax/lexer.hpp"

namespace pdf_reader {

// Reads an inline image after its BI keyword, leaving the lexer after EI. The operation holds the
// image dictionary and data; a BI not followed by a readable dictionary and ID has no operands,
// and the lexer then stands where the dictionary stopped making sense.
ContentOperation read_inline_image(Lexer& lexer, std::size_t max_depth);

}  // namespace pdf_reader
