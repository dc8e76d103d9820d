/*
 * Walks every stream of a parsed document, plus those the raw syntax scan found, to fill a
 * StreamSafetySummary. inspect drives one StreamWalk: first each model stream in object_ids order,
 * then the raw-found streams the model lacks; it then adds the signature findings and copies the
 * raw-syntax flags. StreamWalk shares one scan of stream and endstream keywords and a set of data
 * starts already given to streams. Because of that set, the order of inspect_model_stream calls
 * decides which start a stream located by content receives. The first error from a model stream or
 * the signature check ends the inspection.
 */
#include "zezav_ivoridovid/stream_safety/stream_safety_inspection.hpp"

#include <optional>
#include <set>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/signatures/signature_inspection.hpp"
#include "zezav_ivoridovid/stream_safety/raw_stream_measurement.hpp"
#include "zezav_ivoridovid/stream_safety/stream_filters.hpp"

namespace zezav_ivoridovid::stream_safety {
namespace {

// Where one stream's raw data lies. data_start is always set; endstream and length only when
// known. A length taken from the model is never negative.
struct StreamLocation {
    std::uint64_t data_start = 0;
    std::optional<std::uint64_t> endstream;
    std::optional<std::int64_t> length;
};

// Holds references to its inputs and to the summary, so it must not outlive them. The whole-input
// keyword scan runs once, in the constructor.
class StreamWalk {
public:
    StreamWalk(const pdf_reader::Document& document, const SafetyLimits& limits, std::string_view input,
               const SyntaxSummary& syntax, StreamSafetySummary& summary)
        : document_(document),
          depth_(limits.max_reference_depth),
          input_(input),
          syntax_(syntax),
          summary_(summary),
          keywords_(find_raw_stream_keywords(input)) {}

    std::optional<PdfError> inspect_model_stream(PdfObjectId id, const pdf_reader::Stream& stream) {
        const pdf_reader::Dictionary& dictionary = stream.dictionary();
        // A stream whose /Type is XRef is listed whatever its location or filters.
        if (const std::string* type = dictionary.type_name(); type != nullptr && *type == "XRef") {
            summary_.xref_streams.push_back(id);
        }

        auto location = locate(id, stream);
        if (!location) return std::move(location).error();
        // A stream whose data could not be located skips the measurements but still gets its
        // external-data and filter checks.
        if (location.value()) {
            const StreamLocation& found = *location.value();
            // Claiming the start keeps a later stream located by content from taking the same
            // bytes.
            claimed_starts_.insert(found.data_start);
            inspect_raw_stream_measurements(id, found.data_start, found.length, found.endstream, input_, keywords_,
                                            summary_);
        }

        record_external_data(id, dictionary);
        return inspect_filters(id, dictionary);
    }

    // Streams the raw scan found where the object model has none.
    void inspect_raw_only_streams() {
        // Ids the model holds as a stream were measured in the model pass. Ids missing from the
        // model, or held as another kind of object, are measured from the raw scan's own start,
        // length and endstream, without claiming a start.
        for (const auto& [id, raw] : syntax_.raw_streams) {
            const auto object = document_.object(to_reader_id(id));
            if (object && object->is_stream()) continue;
            inspect_raw_stream_measurements(id, raw.data_start, raw.declared_length, raw.endstream_offset, input_,
                                            keywords_, summary_);
        }
    }

private:
    // Resolves /Length through references. A missing, non-integer or negative value gives no
    // length, and the measurement then runs without one.
    Result<std::optional<std::int64_t>, PdfError> model_length(const pdf_reader::Dictionary& dictionary) const {
        auto resolved = resolve_optional(document_, dictionary.get("Length"), depth_);
        if (!resolved) return std::move(resolved).error();
        std::optional<std::int64_t> length;
        if (resolved.value()) length = resolved.value()->as_integer();
        if (length && *length < 0) length.reset();
        return length;
    }

    // The length comes from the raw scan's declared value, and from the model's /Length only when
    // the scan has none for this id. The start comes from the raw scan, then the reader's recorded
    // data offset, then a content search among unclaimed candidate starts. Only when all three
    // fail is the stream left unlocated.
    Result<std::optional<StreamLocation>, PdfError> locate(PdfObjectId id, const pdf_reader::Stream& stream) {
        StreamLocation location;
        const auto raw = syntax_.raw_streams.find(id);
        if (raw != syntax_.raw_streams.end() && raw->second.declared_length) {
            location.length = raw->second.declared_length;
        } else {
            auto length = model_length(stream.dictionary());
            if (!length) return std::move(length).error();
            location.length = length.value();
        }

        if (raw != syntax_.raw_streams.end()) {
            location.data_start = raw->second.data_start;
            // Only the raw scan supplies an endstream; the other two kinds of start leave it
            // unset.
            location.endstream = raw->second.endstream_offset;
        } else if (stream.data_offset()) {
            location.data_start = *stream.data_offset();
        } else if (const auto start = unclaimed_start_holding(stream.data())) {
            location.data_start = *start;
        } else {
            return std::optional<StreamLocation>{};
        }
        return std::optional<StreamLocation>(location);
    }

    // The first candidate data start, not yet given to another stream, where the input holds `data`.
    std::optional<std::uint64_t> unclaimed_start_holding(std::string_view data) const {
        // Candidates are tried in ascending order. Empty data matches the first unclaimed
        // candidate, because a zero-length slice always equals it.
        for (std::uint64_t start : keywords_.data_starts) {
            if (claimed_starts_.contains(start) || input_.size() - start < data.size()) continue;
            if (input_.substr(start, data.size()) == data) return start;
        }
        return std::nullopt;
    }

    void record_external_data(PdfObjectId id, const pdf_reader::Dictionary& dictionary) {
        StreamFailure failure{{}, id};
        // Keys are collected in the fixed order F, FFilter, FDecodeParms. A dictionary holding
        // /FDecodeParms and /F yields [F, FDecodeParms].
        for (std::string_view key : {"F", "FFilter", "FDecodeParms"}) {
            if (dictionary.contains(key)) failure.keys.emplace_back(key);
        }
        if (!failure.keys.empty()) summary_.external_data_streams.push_back(std::move(failure));
    }

    std::optional<PdfError> inspect_filters(PdfObjectId id, const pdf_reader::Dictionary& dictionary) {
        const pdf_reader::Object* filter = dictionary.find("Filter");
        // A missing or null /Filter means an unfiltered stream, so neither filter list can receive
        // it.
        if (filter == nullptr || filter->is_null()) return std::nullopt;
        auto lzw = filter_contains_lzw_decode(document_, *filter, depth_);
        if (!lzw) return std::move(lzw).error();
        // The two checks are independent. An LZWDecode stream fails both and lands in both lists.
        if (lzw.value()) summary_.lzw_filter_streams.push_back(id);
        auto invalid = filter_contains_invalid_pdfa2_filter(document_, *filter, dictionary.get("DecodeParms"), depth_);
        if (!invalid) return std::move(invalid).error();
        if (invalid.value()) summary_.non_pdfa2_filter_streams.push_back(id);
        return std::nullopt;
    }

    const pdf_reader::Document& document_;
    std::size_t depth_;
    std::string_view input_;
    const SyntaxSummary& syntax_;
    StreamSafetySummary& summary_;
    RawStreamKeywords keywords_;
    std::set<std::uint64_t> claimed_starts_;
};

// Only these five raw-scan flags are copied. The summary's other members come from the walk, the
// signature check and the reader.
void copy_syntax_flags(const SyntaxSummary& syntax, StreamSafetySummary& summary) {
    summary.hex_string_odd_length = syntax.hex_string_odd_length;
    summary.hex_string_invalid_character = syntax.hex_string_invalid_character;
    summary.xref_subsection_spacing_invalid = syntax.xref_subsection_spacing_invalid;
    summary.xref_eol_invalid = syntax.xref_eol_invalid;
    summary.indirect_object_syntax_invalid = syntax.indirect_object_syntax_invalid;
}

}  // namespace

Result<StreamSafetySummary, PdfError> inspect(const pdf_reader::Document& document, const SafetyLimits& limits,
                                              std::string_view input, const SyntaxSummary& syntax) {
    StreamSafetySummary summary;
    StreamWalk walk(document, limits, input, syntax, summary);
    // Ids whose object cannot be fetched are skipped. The first error from a stream stops the loop
    // and discards the partial summary.
    for (const pdf_reader::ObjectId reader_id : document.object_ids()) {
        const auto object = document.object(reader_id);
        if (!object) continue;
        if (const pdf_reader::Stream* stream = object->as_stream()) {
            if (auto error = walk.inspect_model_stream(to_pdf_object_id(reader_id), *stream)) return std::move(*error);
        }
    }
    // Runs after the model loop, so in each list the raw-only streams follow the model streams.
    walk.inspect_raw_only_streams();
    // Signatures are checked against the revision ends the raw scan found. An error here also
    // fails the whole inspection.
    auto signatures = signatures::inspect(document, limits, input, syntax.revision_ends);
    if (!signatures) return std::move(signatures).error();
    summary.signatures = std::move(signatures).value();
    summary.xref_stream_loaded = document.xref_from_stream();
    copy_syntax_flags(syntax, summary);
    return summary;
}

}  // namespace zezav_ivoridovid::stream_safety
