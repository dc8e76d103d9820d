/*
 * Measures how an indirect object's `N G obj` header is spaced, giving a strict validity flag and
 * the place where its value begins, even when the header is malformed.
 */
#include "zezav_ivoridovid/syntax/object_header.hpp"

#include "pdf_reader/syntax/bytes.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"

namespace zezav_ivoridovid {

ObjectHeader read_object_header(std::string_view bytes, std::size_t start) {
    RawParser parser = RawParser::with_fixed_limits(bytes, start);
    bool comments_closed = parser.skip_space_and_comments();

    const std::size_t number_start = parser.pos();
    const std::size_t number_digits = parser.skip_digits();
    const std::size_t number_end = parser.pos();
    // The skip is called before the && so it always runs, and any false from a skip makes the
    // header invalid.
    comments_closed = parser.skip_space_and_comments() && comments_closed;

    const std::size_t generation_start = parser.pos();
    const std::size_t generation_digits = parser.skip_digits();
    const std::size_t generation_end = parser.pos();
    comments_closed = parser.skip_space_and_comments() && comments_closed;

    const std::size_t keyword_start = parser.pos();
    const bool has_keyword = parser.consume_keyword("obj");
    const std::size_t keyword_end = parser.pos();

    // The number must begin the file or follow CR or LF; leading white space before it is already
    // skipped.
    const bool line_before =
        number_start == 0 || pdf_reader::is_eol_byte(static_cast<unsigned char>(bytes[number_start - 1]));
    const bool line_after =
        keyword_end < bytes.size() && pdf_reader::is_eol_byte(static_cast<unsigned char>(bytes[keyword_end]));
    // Each gap must be exactly one byte. "12 0 obj" passes, while "12  0 obj" or a comment in a
    // gap fails.
    const bool valid = number_digits > 0 && generation_digits > 0 && comments_closed &&
                       generation_start - number_end == 1 && keyword_start - generation_end == 1 && has_keyword &&
                       line_before && line_after;
    // Without `obj`, the position is where the keyword was expected.
    return ObjectHeader{valid, keyword_end};
}

}  // namespace zezav_ivoridovid
