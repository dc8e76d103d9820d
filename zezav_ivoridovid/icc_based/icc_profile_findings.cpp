/*
 * Judges one ICCBased stream. It decodes the stream within max_decoded_stream_size, parses the
 * header, and fills up to three optional messages from the rule patterns of color_space_rules.
 * Each message passes filled an index that picks the case, together with the values for that case.
 */
#include "zezav_ivoridovid/icc_based/icc_profile_findings.hpp"

#include <cstdint>
#include <utility>

#include "zezav_ivoridovid/icc_based/color_space_rules.hpp"
#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::icc_based {
namespace {

// The component count a data colour space has; none for one the profile rules do not accept.
std::optional<std::int64_t> components_of(const std::string& color_space) {
    // These are four-character ICC signatures, so "RGB " and "Lab " keep their trailing blank.
    if (color_space == "GRAY") return 1;
    if (color_space == "CMYK") return 4;
    if (color_space == "RGB " || color_space == "Lab ") return 3;
    return std::nullopt;
}

std::optional<std::string> components_finding(const pdf_reader::Dictionary& dictionary, const IccHeader& header) {
    const pdf_reader::Object* n = dictionary.find("N");
    // A missing or non-integer /N counts as absent.
    const std::optional<std::int64_t> count = n ? n->as_integer() : std::nullopt;
    const std::optional<std::int64_t> expected = components_of(header.color_space);
    // Example: a header "RGB " with /N 3 gives no finding, while /N 4 gives index 0 with "4" and
    // the quoted "RGB ". A space outside the four known ones is always a finding, even with /N
    // present.
    if (expected && count == expected) return std::nullopt;
    const std::string_view pattern = color_space_rules::icc_components.message;
    // Index 3 is used whenever no count exists, whether or not the space is known.
    if (!count) return filled(pattern, 3, {quoted_text(header.color_space)});
    return filled(pattern, 0, {std::to_string(*count), quoted_text(header.color_space)});
}

}  // namespace

std::string icc_profile_text(const IccHeader& header) {
    return filled(color_space_rules::icc_profile.message, 0,
                  {quoted_text(header.device_class), quoted_text(header.color_space),
                   std::to_string(header.major_version), std::to_string(header.minor_version)});
}

Result<IccProfileFindings, PdfError> icc_profile_findings(const pdf_reader::Document& document,
                                                          const pdf_reader::Stream& profile,
                                                          const SafetyLimits& limits) {
    auto decoded = document.decode(profile, limits.max_decoded_stream_size);
    IccProfileFindings findings;
    switch (decoded.status) {
        case pdf_reader::DecodeStatus::TooLarge:
            // Too large is the only decode outcome that ends the run; the prefix names the profile
            // in the error text.
            return PdfError{PdfError::IccTooLarge{"ICCBased profile: " + decoded.error}};
        case pdf_reader::DecodeStatus::Failed:
            // A decode failure fills index 1 of both patterns and leaves pdfa2 empty.
            findings.pdfa1 = filled(color_space_rules::icc_profile.message, 1, {decoded.error});
            findings.components = filled(color_space_rules::icc_components.message, 1, {});
            return findings;
        case pdf_reader::DecodeStatus::Ok:
            break;
    }
    const std::optional<IccHeader> header = IccHeader::parse(decoded.data);
    if (!header) {
        findings.pdfa1 = filled(color_space_rules::icc_profile.message, 2, {});
        findings.components = filled(color_space_rules::icc_components.message, 2, {});
        return findings;
    }
    // The two conformance tests are independent, so one header can fail PDF/A-1 and pass PDF/A-2;
    // when both fail, they carry the same text.
    if (!header->conforms_to_pdfa_1_input_profile()) findings.pdfa1 = icc_profile_text(*header);
    if (!header->conforms_to_pdfa_2_input_profile()) findings.pdfa2 = icc_profile_text(*header);
    findings.components = components_finding(profile.dictionary(), *header);
    return findings;
}

}  // namespace zezav_ivoridovid::icc_based
