#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "zezav_ivoridovid/object_limits/object_limits_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

struct RawStreamLocation {
    std::uint64_t data_start = 0;
    std::optional<std::uint64_t> endstream_offset;
    std::optional<std::int64_t> declared_length;
};

// Facts about the header line, the end of the file and the trailer identifiers.
struct HeaderSummary {
    std::optional<std::string> first_page_trailer_id;
    std::optional<std::string> last_trailer_id;
    std::uint64_t header_offset = 0;
    bool header_valid = false;        // "%PDF-" and a version of two digits joined by a dot
    bool header_valid_pdfa2 = false;  // the same with a version from 1.0 to 1.7
    bool header_pdf_2 = false;        // "%PDF-2.0", the one PDF version after 1.x
    bool header_valid_pdfa4 = false;  // "%PDF-2." and a digit
    bool binary_comment_valid = false;
    bool data_after_eof = false;
    bool linearized = false;
    bool first_page_trailer_has_id = false;
};

// What the raw byte scan measured; the rules judge it.
struct SyntaxSummary {
    ObjectLimitsSummary object_limits;
    HeaderSummary header;
    std::map<PdfObjectId, RawStreamLocation> raw_streams;
    // Where each revision of the cross-reference walk ends: just past its `%%EOF` and EOL marker.
    std::set<std::uint64_t> revision_ends;
    bool hex_string_odd_length = false;
    bool hex_string_invalid_character = false;
    bool xref_subsection_spacing_invalid = false;
    bool xref_eol_invalid = false;
    bool indirect_object_syntax_invalid = false;
};

}  // namespace zezav_ivoridovid
