/*
 * Declares the ObjectTableView implementation that answers from a reader-loaded document.
 */
#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/syntax/object_table_view.hpp"

namespace zezav_ivoridovid {

// Answers the byte scan's questions from a document loaded by the reader.
class ReaderObjectTable : public ObjectTableView {
public:
    explicit ReaderObjectTable(const pdf_reader::Document& document) : document_(document) {}

    std::vector<XrefOffsetEntry> offset_entries() const override;
    std::size_t in_use_entry_count() const override;
    std::optional<std::int64_t> integer_object(PdfObjectId id) const override;
    std::optional<std::uint64_t> stream_data_end(PdfObjectId id) const override;
    void collect_unmeasured_objects(const std::set<PdfObjectId>& measured, ObjectLimitsSummary& summary) const override;

private:
    // Only a reference is held, so the document must outlive every call on this table.
    const pdf_reader::Document& document_;
};

}  // namespace zezav_ivoridovid
