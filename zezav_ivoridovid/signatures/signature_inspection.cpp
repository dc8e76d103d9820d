/*
 * Runs the three signature checks on every collected dictionary and appends its id to each finding
 * list it breaks, so the lists keep collection order. Any resolution error aborts the whole
 * inspection.
 */
#include "zezav_ivoridovid/signatures/signature_inspection.hpp"

#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/signatures/byte_range.hpp"
#include "zezav_ivoridovid/signatures/signature_dictionaries.hpp"
#include "zezav_ivoridovid/signatures/signed_data.hpp"

namespace zezav_ivoridovid::signatures {

Result<SignatureFindings, PdfError> inspect(const pdf_reader::Document& document, const SafetyLimits& limits,
                                            std::string_view input, const std::set<std::uint64_t>& revision_ends) {
    const std::size_t depth = limits.max_reference_depth;
    auto signatures = collect_signature_dictionaries(document, limits);
    if (!signatures) return std::move(signatures).error();
    SignatureFindings findings;
    for (const SignatureDictionary& signature : signatures.value()) {
        auto covers = byte_range_covers_revision(document, signature.dictionary, input, revision_ends, depth);
        if (!covers) return std::move(covers).error();
        // The byte-range finding does not depend on whether /Contents parses.
        if (!covers.value()) findings.byte_range_not_covering.push_back(signature.id);

        auto contents = resolve_optional(document, signature.dictionary.get("Contents"), depth);
        if (!contents) return std::move(contents).error();
        const pdf_reader::PdfString* string = contents.value() ? contents.value()->as_string() : nullptr;
        const auto signed_data = string ? read_signed_data(string->bytes) : std::nullopt;
        // A /Contents that is missing, not a string or unparsable lands only in
        // without_certificate. The signer count is judged only on parsed data, where zero or two
        // signers both count as wrong.
        if (!signed_data || !signed_data->has_signing_certificate) findings.without_certificate.push_back(signature.id);
        if (signed_data && signed_data->signer_count != 1) findings.wrong_signer_count.push_back(signature.id);
    }
    return findings;
}

}  // namespace zezav_ivoridovid::signatures
