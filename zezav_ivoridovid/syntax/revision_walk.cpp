/*
 * Follows the chain of cross-reference sections back from the final `startxref`, turning classic
 * tables and cross-reference streams into Revision records. walk_revisions keeps a stack of
 * pending offsets fed by each section's Prev and XRefStm, plus a visited set. It raises an error
 * at the revision limit. An exhausted budget, a repeated offset or a broken table end it early
 * with the revisions read so far. Every section parse charges the scan budget, and trailer
 * findings accumulate in trailer_findings. read_trailer_ids then takes the trailer ids by file
 * position, not by walk order.
 */
#include "zezav_ivoridovid/syntax/revision_walk.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "zezav_ivoridovid/object_limits/raw_value_findings.hpp"
#include "pdf_reader/syntax/bytes.hpp"
#include "zezav_ivoridovid/syntax/indirect_object.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "zezav_ivoridovid/syntax/raw_search.hpp"
#include "zezav_ivoridovid/syntax/trailer_ids.hpp"

namespace zezav_ivoridovid {
namespace {

std::optional<std::uint64_t> byte_offset(const RawValue* value) {
    if (value == nullptr) return std::nullopt;
    const auto* integer = value->get_if<RawInteger>();
    // Only an integer in 0…2^64 − 1 counts; a real, a reference or a missing entry gives nothing.
    if (integer == nullptr || *integer < 0 || *integer > std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
    return static_cast<std::uint64_t>(*integer);
}

// Findings from every adopted trailer, including cross-reference stream dictionaries, are recorded
// under id 0 0.
constexpr PdfObjectId trailer_holder{0, 0};

void adopt_trailer(const RawValue& trailer, Revision& revision, SyntaxSummary& trailer_findings) {
    revision.has_trailer = true;
    revision.trailer_id = trailer_id(trailer);
    collect_value_findings(trailer, trailer_holder, trailer_findings);
}

bool is_xref_padding(char byte) { return byte == '\0' || byte == '\t' || byte == '\f' || byte == ' '; }

// Moves past the next EOL marker; false when the input ends before one.
bool skip_line(std::string_view bytes, std::size_t& pos) {
    const std::size_t eol = bytes.find_first_of("\r\n", pos);
    if (eol == std::string_view::npos) return false;
    pos = eol + pdf_reader::eol_length_at(bytes, eol);
    return true;
}

// A table section at `offset` (which holds `xref`); nothing when it is broken, which ends the walk.
std::optional<Revision> read_table_section(std::string_view bytes, std::size_t offset, const SafetyLimits& limits,
                                           ScanBudget& budget, SyntaxSummary& trailer_findings) {
    Revision revision;
    revision.offset = offset;
    // The 4 skips "xref". The EOL markers directly after it are counted: one is valid, while
    // "xref\n\n" or "xref 0 1" on the same line is not.
    std::size_t pos = offset + 4;
    std::size_t eol_markers = 0;
    for (std::size_t length; (length = pdf_reader::eol_length_at(bytes, pos)) > 0; pos += length) ++eol_markers;
    revision.xref_eol_valid = eol_markers == 1;
    while (pos < bytes.size() && is_xref_padding(bytes[pos])) ++pos;

    // Each subsection header is followed by entry_count lines, skipped without inspection, and
    // blank lines are passed over. Running out of lines, or a header that fails to parse, gives
    // nothing, which ends the walk.
    while (!bytes.substr(pos).starts_with("trailer")) {
        const std::size_t eol = bytes.find_first_of("\r\n", pos);
        if (eol == std::string_view::npos) return std::nullopt;
        const std::string_view line = bytes.substr(pos, eol - pos);
        pos = eol + pdf_reader::eol_length_at(bytes, eol);
        if (line.empty()) continue;
        const auto header = parse_subsection_header(line);
        if (!header) return std::nullopt;
        for (std::uint64_t entry = 0; entry < header->entry_count; ++entry) {
            if (!skip_line(bytes, pos)) return std::nullopt;
        }
        // The flag stays true only if every header in the section used a single space.
        revision.subsection_spacing_valid = revision.subsection_spacing_valid && header->single_space;
    }

    // The 7 skips "trailer". The charge covers everything from `xref` to the end of the trailer
    // parse. An unparsable trailer still gives a revision, but with has_trailer false.
    RawParser parser = RawParser::with_limits(bytes, pos + 7, limits);
    const auto trailer = parser.parse_value();
    budget.charge_parsed(parser.pos() - offset);
    if (trailer) {
        revision.prev = byte_offset(trailer->dictionary_value("Prev"));
        revision.xref_stm = byte_offset(trailer->dictionary_value("XRefStm"));
        adopt_trailer(*trailer, revision, trailer_findings);
    }
    return revision;
}

// A cross-reference stream section; anything else at the offset gives a revision without trailer.
Revision read_stream_section(std::string_view bytes, std::uint64_t offset, const SafetyLimits& limits,
                             ScanBudget& budget, SyntaxSummary& trailer_findings) {
    Revision revision;
    revision.offset = offset;
    // An object header must start with a digit. Any other byte gives a bare revision, with no Prev
    // and no trailer.
    if (offset >= bytes.size() || !pdf_reader::is_digit(static_cast<unsigned char>(bytes[offset]))) return revision;

    RawParser parser = RawParser::with_limits(bytes, offset, limits);
    const auto value = parse_indirect_object(parser);
    budget.charge_parsed(parser.pos() - offset);
    if (!value) return revision;
    const RawValue* type = value->dictionary_value("Type");
    const auto* type_name = type != nullptr ? type->get_if<RawName>() : nullptr;
    if (type_name == nullptr || type_name->bytes != "XRef") return revision;
    // XRefStm is read only from table trailers, not from stream dictionaries.
    revision.prev = byte_offset(value->dictionary_value("Prev"));
    adopt_trailer(*value, revision, trailer_findings);
    return revision;
}

}  // namespace

Result<std::vector<Revision>, PdfError> walk_revisions(std::string_view bytes, const SafetyLimits& limits,
                                                       ScanBudget& budget, SyntaxSummary& trailer_findings) {
    std::vector<Revision> revisions;
    const auto startxref = final_startxref_parts(bytes);
    // A file without `startxref` before `%%EOF` gives an empty list, not an error.
    if (!startxref) return revisions;

    std::uint64_t first = startxref->offset;
    while (first < bytes.size() && pdf_reader::is_white_space(static_cast<unsigned char>(bytes[first]))) ++first;
    std::vector<std::uint64_t> pending{first};
    std::set<std::uint64_t> visited;

    while (!pending.empty()) {
        // Checked before each read, so an error needs work still pending once the limit is
        // reached. With a limit of 2, a third chained section fails, but exactly two sections
        // succeed.
        if (revisions.size() >= limits.max_xref_revisions) {
            return PdfError{PdfError::ReferenceDepth{limits.max_xref_revisions}};
        }
        if (budget.exhausted()) break;
        const std::uint64_t offset = pending.back();
        pending.pop_back();
        // A repeated offset, such as a Prev pointing at its own section, stops the whole walk
        // instead of just skipping that entry.
        if (!visited.insert(offset).second) break;

        const bool table = offset < bytes.size() && bytes.substr(offset).starts_with("xref");
        auto revision =
            table ? read_table_section(bytes, offset, limits, budget, trailer_findings)
                  : std::optional<Revision>(read_stream_section(bytes, offset, limits, budget, trailer_findings));
        if (!revision) break;
        if (revision->prev) pending.push_back(*revision->prev);
        // Pushed last, XRefStm is popped and read before Prev.
        if (revision->xref_stm) pending.push_back(*revision->xref_stm);
        revisions.push_back(std::move(*revision));
    }
    return revisions;
}

void read_trailer_ids(const std::vector<Revision>& revisions, HeaderSummary& header) {
    if (revisions.empty()) return;
    const auto by_offset = [](const Revision& a, const Revision& b) { return a.offset < b.offset; };
    // minmax_element gives the lowest-offset section as `first` and the highest as `last`,
    // independent of the order in which the sections were walked.
    const auto [first, last] = std::minmax_element(revisions.begin(), revisions.end(), by_offset);
    header.last_trailer_id = last->trailer_id;
    if (header.linearized) {
        header.first_page_trailer_id = first->trailer_id;
        header.first_page_trailer_has_id = header.first_page_trailer_id.has_value();
    }
}

}  // namespace zezav_ivoridovid
