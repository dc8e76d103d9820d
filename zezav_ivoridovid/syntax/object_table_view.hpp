#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "zezav_ivoridovid/object_limits/object_limits_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// A cross-reference entry in use at a byte offset (relative to the header).
struct XrefOffsetEntry {
    PdfObjectId id;
    std::uint64_t offset = 0;
};

// What the byte scan asks of the loaded document; an adapter answers from the object model.
class ObjectTableView {
public:
    virtual ~ObjectTableView() = default;

    // Entries in use at a byte offset, in ascending object id order.
    virtual std::vector<XrefOffsetEntry> offset_entries() const = 0;
    // Entries in use, at an offset or compressed in an object stream.
    virtual std::size_t in_use_entry_count() const = 0;
    // The object's value when the object table holds an integer.
    virtual std::optional<std::int64_t> integer_object(PdfObjectId id) const = 0;
    // Where the stream data of a stream object ends (its data start plus its content length).
    virtual std::optional<std::uint64_t> stream_data_end(PdfObjectId id) const = 0;
    // Measures, from the object model, every object whose id is not in `measured`.
    virtual void collect_unmeasured_objects(const std::set<PdfObjectId>& measured,
                                            ObjectLimitsSummary& summary) const = 0;
};

}  // namespace zezav_ivoridovid
