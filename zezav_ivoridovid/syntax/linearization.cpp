/*
 * Detects a linearized file by finding the first indirect object after the header line and
 * checking its dictionary for /Linearized and for a /L equal to the byte count.
 */
#include "zezav_ivoridovid/syntax/linearization.hpp"

#include <algorithm>

#include "pdf_reader/syntax/bytes.hpp"
#include "zezav_ivoridovid/syntax/header_line.hpp"
#include "zezav_ivoridovid/syntax/indirect_object.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::size_t search_window = 1024;

}  // namespace

bool is_linearized(std::string_view bytes) {
    const auto line = find_header_line(bytes);
    if (!line || !line->eol) return false;

    // The object must start inside the window, so only the window is skipped through.
    const std::string_view window = bytes.substr(0, std::min(search_window, bytes.size()));
    // The skipper is bounded to the window and starts just past the header's EOL marker. It skips
    // white space and comments, such as a binary comment line, and must stop on a digit inside the
    // window.
    RawParser skipper = RawParser::with_fixed_limits(window, *line->eol + pdf_reader::eol_length_at(bytes, *line->eol));
    if (!skipper.skip_space_and_comments() || skipper.at_end() ||
        !pdf_reader::is_digit(static_cast<unsigned char>(window[skipper.pos()]))) {
        return false;
    }

    // A second parser over all the bytes lets the object extend past 1024 bytes.
    RawParser parser = RawParser::with_fixed_limits(bytes, skipper.pos());
    const auto dictionary = parse_indirect_object(parser);
    if (!dictionary) return false;
    const RawValue* marker = dictionary->dictionary_value("Linearized");
    const RawValue* length = dictionary->dictionary_value("L");
    // /Linearized must be present and non-null, but its value is not checked. /L must be an
    // integer equal to the size; a 5000-byte file needs /L 5000.
    if (marker == nullptr || marker->get_if<RawNull>() != nullptr || length == nullptr) return false;
    const auto* declared = length->get_if<RawInteger>();
    return declared != nullptr && *declared == static_cast<RawInteger>(bytes.size());
}

}  // namespace zezav_ivoridovid
