/*
 * Walks the catalog's /OutputIntents array and fills one OutputIntentSummary per element. Each
 * summary holds the element's subtype and which profile keys it has; for a stream
 * /DestOutputProfile it also holds the parsed ICC header, or why the stream could not be decoded.
 * gather_output_intents resolves the array and feeds each element to one OutputIntentReader, which
 * resolves entries under max_reference_depth. The reader keeps a cache of profile facts, keyed by
 * object id, across the whole array. Only a resolution error or an oversized profile stops the
 * walk with a PdfError; other elements are kept with their flags left unset.
 */
#include "zezav_ivoridovid/model/output_intents.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "zezav_ivoridovid/model/ascii_hex_stream.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

// What one profile stream yields: a header when the decoded data parses as one, or the decoder's
// message when decoding failed.
struct ProfileFacts {
    std::optional<IccHeader> header;
    std::optional<std::string> decoding_problem;
};

Result<ProfileFacts, PdfError> read_profile(const pdf_reader::Document& document, const pdf_reader::Stream& stream,
                                            std::size_t limit) {
    // The ASCII-hex decoder is tried first. When it answers nothing, the reader's general decoder
    // handles the stream under the same size limit.
    auto decoded = decode_ascii_hex_stream(stream, limit);
    if (!decoded) decoded = document.decode(stream, limit);
    switch (decoded->status) {
        case pdf_reader::DecodeStatus::TooLarge:
            // A profile over the limit ends the whole gathering, while a failed decode is only
            // recorded.
            return PdfError{PdfError::IccTooLarge{std::move(decoded->error)}};
        case pdf_reader::DecodeStatus::Failed:
            return ProfileFacts{std::nullopt, std::move(decoded->error)};
        case pdf_reader::DecodeStatus::Ok:
            break;
    }
    return ProfileFacts{IccHeader::parse(decoded->data), std::nullopt};
}

class OutputIntentReader {
public:
    // Holds references to the document and the limits, so it must not outlive either; the cache
    // lives exactly as long as the reader.
    OutputIntentReader(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    // Fills `intent` from one array element; answers the destination profile's id.
    Result<std::optional<PdfObjectId>, PdfError> read(const pdf_reader::Object& element, OutputIntentSummary& intent) {
        const std::size_t depth = limits_.max_reference_depth;
        auto resolved = resolve_optional(document_, element, depth);
        if (!resolved) return std::move(resolved).error();
        const pdf_reader::Dictionary* dictionary = resolved.value() ? resolved.value()->as_dictionary() : nullptr;
        // An element that does not resolve to a dictionary keeps is_dictionary false and
        // contributes no profile id.
        if (!dictionary) return std::optional<PdfObjectId>();
        intent.is_dictionary = true;

        auto subtype = resolved_name(document_, *dictionary, "S", depth);
        if (!subtype) return std::move(subtype).error();
        if (const auto& name = subtype.value()) intent.subtype = decode_utf8_lossy(*name);
        intent.has_dest_output_profile_ref = contains_key(*dictionary, "DestOutputProfileRef");
        if (!contains_key(*dictionary, "DestOutputProfile")) return std::optional<PdfObjectId>();
        intent.has_dest_output_profile = true;

        const pdf_reader::Object& entry = dictionary->get("DestOutputProfile");
        const auto reference = entry.as_reference();
        auto profile = resolve_optional(document_, entry, depth);
        if (!profile) return std::move(profile).error();
        const pdf_reader::Stream* stream = profile.value() ? profile.value()->as_stream() : nullptr;
        if (!stream) return std::optional<PdfObjectId>();
        intent.dest_output_profile_is_stream = true;
        // A direct profile stream has no id, so it is neither reported nor cached.
        if (reference) intent.dest_output_profile_id = to_pdf_object_id(*reference);

        auto facts = profile_facts(*stream, reference);
        if (!facts) return std::move(facts).error();
        intent.icc_header = facts.value().header;
        intent.decoding_problem = facts.value().decoding_problem;
        // Empty for a direct profile, even when its header was read.
        return intent.dest_output_profile_id;
    }

private:
    // One profile shared by many output intents is decoded once.
    Result<ProfileFacts, PdfError> profile_facts(const pdf_reader::Stream& stream,
                                                 std::optional<pdf_reader::ObjectId> id) {
        if (id) {
            if (const auto found = decoded_.find(*id); found != decoded_.end()) return found->second;
        }
        auto facts = read_profile(document_, stream, limits_.max_decoded_stream_size);
        // Only successful results are cached, and only for indirect profiles; an error is returned
        // without being stored. A later intent naming the same id gets the stored facts without a
        // second decode.
        if (facts && id) decoded_.emplace(*id, facts.value());
        return facts;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    std::map<pdf_reader::ObjectId, ProfileFacts> decoded_;
};

}  // namespace

Result<OutputIntentsSummary, PdfError> gather_output_intents(const pdf_reader::Document& document,
                                                             const pdf_reader::Dictionary& catalog,
                                                             const SafetyLimits& limits) {
    OutputIntentsSummary summary;
    auto array = resolve_optional(document, catalog.get("OutputIntents"), limits.max_reference_depth);
    if (!array) return std::move(array).error();
    const pdf_reader::Array* elements = array.value() ? array.value()->as_array() : nullptr;
    // Anything that does not resolve to an array leaves the summary with no intents.
    if (!elements) return summary;

    OutputIntentReader reader(document, limits);
    for (const pdf_reader::Object& element : *elements) {
        // The intent is appended before it is read, so intents and destination_profile_ids grow in
        // step. Index i of each describes element i, with an empty id where no indirect stream
        // profile was found.
        OutputIntentSummary& intent = summary.intents.emplace_back();
        auto profile_id = reader.read(element, intent);
        if (!profile_id) return std::move(profile_id).error();
        summary.destination_profile_ids.push_back(profile_id.value());
    }
    return summary;
}

}  // namespace zezav_ivoridovid
