#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// Decodes content streams under the run's limits: each stream at most max_decoded_stream_size
// bytes (its stored bytes too), all content of the run at most max_total_decoded_content_size.
// A stream reached through a reference is decoded and counted once and its bytes are kept, so a
// form drawn on every page costs one decoding; `release` lets go of bytes that will not be drawn
// again while the id stays counted. The caches of the threads of one run share what they
// decode (SharedStreams), so that each stream is decoded once whichever thread draws it; each
// cache counts for its own pages.
class DecodedContentCache {
public:
    using Bytes = std::shared_ptr<const std::string>;

    // Decoded bytes added to the total, in the order they were counted; the bytes of streams
    // without an id that follow one another are summed into one entry.
    struct Counted {
        std::optional<PdfObjectId> id;
        std::size_t size = 0;
    };

    // The decoded streams of one run, for every thread's cache.
    class SharedStreams {
    public:
        // The decoded bytes of `id`, from `decode` unless another thread has them or is getting them.
        Result<Bytes, PdfError> get(PdfObjectId id, const std::function<Result<Bytes, PdfError>()>& decode);
        void release(PdfObjectId id);

    private:
        std::mutex mutex_;
        std::map<PdfObjectId, std::shared_future<Result<Bytes, PdfError>>> streams_;
    };

    DecodedContentCache(const pdf_reader::Document& document, const SafetyLimits& limits, SharedStreams& shared)
        : document_(document), limits_(limits), shared_(shared) {}

    // The decoded bytes; the stored bytes when the filters cannot be applied.
    Result<Bytes, PdfError> bytes(const pdf_reader::Stream& stream, std::optional<PdfObjectId> id);

    void release(PdfObjectId id) { shared_.release(id); }

    const std::vector<Counted>& counted() const { return counted_log_; }

private:
    Result<Bytes, PdfError> decode(const pdf_reader::Stream& stream) const;

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    SharedStreams& shared_;
    std::set<PdfObjectId> counted_;
    std::vector<Counted> counted_log_;
    std::size_t total_ = 0;
};

}  // namespace zezav_ivoridovid
