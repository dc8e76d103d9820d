/*
 * Fills DocumentFacts from the catalog's /Metadata: whether it is present, its object id, whether
 * it resolves to a stream with /Type /Metadata, /Subtype /XML and a /Filter, and the parsed XMP
 * packet. A packet that does not resolve, is of the wrong type, or cannot be decoded or parsed is
 * recorded in xmp_error, and the function still answers no error. Only a resolution error and an
 * oversized decoded packet end it with a PdfError. The flags are set step by step, so an early
 * return leaves the later ones untouched.
 */
#include "zezav_ivoridovid/model/metadata_facts.hpp"

#include <utility>

#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

// Gives a recorded problem the same text an UnexpectedType error would display, without turning it
// into an error.
std::string unexpected_type_text(std::string expectation) {
    return PdfError{PdfError::UnexpectedType{std::move(expectation)}}.display();
}

}  // namespace

std::optional<PdfError> read_metadata(const pdf_reader::Document& document, const pdf_reader::Dictionary& catalog,
                                      const SafetyLimits& limits, DocumentFacts& facts) {
    if (!contains_key(catalog, "Metadata")) return std::nullopt;
    const pdf_reader::Object& entry = catalog.get("Metadata");
    facts.metadata_present = true;
    // Recorded before resolving, and only when the entry is indirect.
    if (const auto reference = entry.as_reference()) facts.metadata_id = to_pdf_object_id(*reference);

    auto resolved = resolve_optional(document, entry, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) {
        facts.xmp_error = unexpected_type_text("Metadata reference does not resolve to an object");
        return std::nullopt;
    }
    const pdf_reader::Stream* stream = resolved.value()->as_stream();
    if (!stream) {
        facts.xmp_error = unexpected_type_text("Metadata is not a stream");
        return std::nullopt;
    }
    const pdf_reader::Dictionary& dictionary = stream->dictionary();
    facts.metadata_is_stream = true;
    facts.metadata_type_ok = dictionary.get("Type").is_name("Metadata");
    facts.metadata_subtype_ok = dictionary.get("Subtype").is_name("XML");
    facts.metadata_has_filter = dictionary.contains("Filter");

    pdf_reader::DecodeOutcome decoded = document.decode(*stream, limits.max_decoded_stream_size);
    switch (decoded.status) {
        case pdf_reader::DecodeStatus::TooLarge:
            // An oversized packet ends the run with an error, while a failed decode only records
            // the reader's message and returns normally.
            return PdfError{PdfError::XmpTooLarge{std::move(decoded.error)}};
        case pdf_reader::DecodeStatus::Failed:
            facts.xmp_error = "could not decode XMP stream: " + decoded.error;
            return std::nullopt;
        case pdf_reader::DecodeStatus::Ok:
            break;
    }
    auto parsed = parse_xmp(decoded.data);
    if (parsed)
        facts.xmp = std::move(parsed).value();
    else
        facts.xmp_error = std::move(parsed).error();
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
