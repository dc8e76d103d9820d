/*
 * Decodes content streams within a per-stream byte limit and a running total, sharing each
 * referenced stream's decoding across threads. `bytes` either goes through `SharedStreams`, keyed
 * by object id, or decodes directly when there is no id. It then counts the size once per id into
 * `total_` and `counted_log_`. `SharedStreams` publishes one `shared_future` per id under its
 * mutex, so concurrent requests wait on a single decoding. `release` drops the shared entry, while
 * `counted_` keeps the id so it is not counted again.
 */
#include "zezav_ivoridovid/content/decoded_content_cache.hpp"

#include <utility>

namespace zezav_ivoridovid {

Result<DecodedContentCache::Bytes, PdfError> DecodedContentCache::decode(const pdf_reader::Stream& stream) const {
    const std::size_t limit = limits_.max_decoded_stream_size;
    const PdfError too_large{PdfError::ContentStreamTooLarge{limit}};
    // Checked before decoding because the stored bytes themselves are returned when the filters
    // cannot be applied.
    if (stream.data().size() > limit) return too_large;
    pdf_reader::DecodeOutcome outcome = document_.decode(stream, limit);
    if (outcome.status == pdf_reader::DecodeStatus::TooLarge) return too_large;
    // Any status other than Ok or TooLarge falls back to the undecoded stored bytes.
    std::string bytes =
        outcome.status == pdf_reader::DecodeStatus::Ok ? std::move(outcome.data) : std::string(stream.data());
    // Checked again on whichever bytes were chosen.
    if (bytes.size() > limit) return too_large;
    return std::make_shared<const std::string>(std::move(bytes));
}

Result<DecodedContentCache::Bytes, PdfError> DecodedContentCache::SharedStreams::get(
    PdfObjectId id, const std::function<Result<Bytes, PdfError>()>& decode) {
    std::promise<Result<Bytes, PdfError>> promise;
    std::shared_future<Result<Bytes, PdfError>> decoding;
    bool decodes_here = false;
    {
        const std::lock_guard lock(mutex_);
        // The first caller for an id inserts an empty future and becomes the decoder; later
        // callers only copy the future it fills.
        const auto [found, inserted] = streams_.try_emplace(id);
        if (inserted) {
            found->second = promise.get_future().share();
            decodes_here = true;
        }
        decoding = found->second;
    }
    if (decodes_here) {
        // Decoded outside the lock; threads that want the same stream wait for it.
        try {
            promise.set_value(decode());
        } catch (...) {
            // Waiters rethrow this from `get()`, and the entry stays in the map, so later calls
            // for the id rethrow it too until `release`.
            promise.set_exception(std::current_exception());
            throw;
        }
    }
    // An error result is cached like bytes: the id is not decoded again until it is released.
    return decoding.get();
}

void DecodedContentCache::SharedStreams::release(PdfObjectId id) {
    const std::lock_guard lock(mutex_);
    streams_.erase(id);
}

Result<DecodedContentCache::Bytes, PdfError> DecodedContentCache::bytes(const pdf_reader::Stream& stream,
                                                                         std::optional<PdfObjectId> id) {
    auto decoded = id ? shared_.get(*id, [&] { return decode(stream); }) : decode(stream);
    // Failed decodings add nothing to the total.
    if (!decoded) return decoded;
    // A stream released earlier and drawn again is decoded again but not counted twice.
    if (!id || counted_.insert(*id).second) {
        const std::size_t size = decoded.value()->size();
        // Consecutive id-less streams share one entry: sizes 10 then 20 give {no id, 30}, but an
        // entry with an id in between keeps them apart.
        if (!id && !counted_log_.empty() && !counted_log_.back().id) {
            counted_log_.back().size += size;
        } else {
            counted_log_.push_back(Counted{id, size});
        }
        total_ += size;
        // `total_` already includes this stream when the limit error is returned.
        if (total_ > limits_.max_total_decoded_content_size) {
            return PdfError{PdfError::TotalContentTooLarge{limits_.max_total_decoded_content_size}};
        }
    }
    return decoded;
}

}  // namespace zezav_ivoridovid
