/*
 * Answers the ObjectTableView questions from a pdf_reader::Document, using its cross-reference
 * entries and resolved objects. reader_id and the PdfObjectId constructions convert between the
 * two id types.
 */
#include "zezav_ivoridovid/syntax/reader_object_table.hpp"

#include <algorithm>

#include "zezav_ivoridovid/object_limits/model_value_findings.hpp"

namespace zezav_ivoridovid {
namespace {

pdf_reader::ObjectId reader_id(PdfObjectId id) { return pdf_reader::ObjectId{id.object_number, id.generation}; }

}  // namespace

// Only InUse entries carry a byte offset, so entries of other kinds are left out here.
std::vector<XrefOffsetEntry> ReaderObjectTable::offset_entries() const {
    std::vector<XrefOffsetEntry> entries;
    for (const pdf_reader::XrefEntry& entry : document_.xref_entries()) {
        if (entry.kind == pdf_reader::XrefEntryKind::InUse) {
            entries.push_back(XrefOffsetEntry{PdfObjectId{entry.number, entry.generation}, entry.offset});
        }
    }
    return entries;
}

// Counts every kind except Free, so this can exceed offset_entries().size().
std::size_t ReaderObjectTable::in_use_entry_count() const {
    const auto& entries = document_.xref_entries();
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(),
        [](const pdf_reader::XrefEntry& entry) { return entry.kind != pdf_reader::XrefEntryKind::Free; }));
}

std::optional<std::int64_t> ReaderObjectTable::integer_object(PdfObjectId id) const {
    const auto object = document_.object(reader_id(id));
    return object ? object->as_integer() : std::nullopt;
}

std::optional<std::uint64_t> ReaderObjectTable::stream_data_end(PdfObjectId id) const {
    const auto object = document_.object(reader_id(id));
    const auto* stream = object ? object->as_stream() : nullptr;
    if (stream == nullptr || !stream->data_offset()) return std::nullopt;
    // The data offset is widened to 64 bits before the stored length is added. A non-stream, or a
    // stream with no known data offset, gives nothing.
    return std::uint64_t{*stream->data_offset()} + stream->stored_length();
}

void ReaderObjectTable::collect_unmeasured_objects(const std::set<PdfObjectId>& measured,
                                                   ObjectLimitsSummary& summary) const {
    for (const pdf_reader::ObjectId& id : document_.object_ids()) {
        const PdfObjectId object_id{id.number, id.generation};
        // Objects whose values the byte scan already measured are skipped, so their findings are
        // not collected twice.
        if (measured.contains(object_id)) continue;
        if (const auto object = document_.object(id)) collect_model_value_findings(*object, object_id, summary);
    }
}

}  // namespace zezav_ivoridovid
