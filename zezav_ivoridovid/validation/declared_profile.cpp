/*
 * Reads the PDF/A or PDF/UA identification from a document's parsed XMP and maps it to a
 * ValidationProfile, or to a ValidationError saying why it cannot. declared_profile chooses the
 * schema. pdfa_profile and pdfua_profile check how many values there are and parse them with
 * xmp_integer_value, and a switch then maps part and letter to a profile. Every rejection is an
 * InvalidDeclaration whose text quotes the values found.
 */
#include "zezav_ivoridovid/validation/declared_profile.hpp"

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/metadata/xmp_integer.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;

ValidationError invalid(std::string text) { return {ValidationError::InvalidDeclaration{std::move(text)}}; }

// Quotes the values, or says none, so a missing property reads as "found none".
std::string found_values(const std::vector<std::string>& values) {
    return values.empty() ? "none" : quoted_list(values);
}

// Exactly one part value is needed; parts 1 and 2 give PDF/UA-1 and PDF/UA-2, and any other
// integer, such as 3, is refused with its number in the message.
Result<ValidationProfile> pdfua_profile(const XmpMetadata& xmp) {
    if (xmp.pdfuaid_parts.size() != 1)
        return invalid("expected exactly one pdfuaid:part value, found " + found_values(xmp.pdfuaid_parts));
    const std::string& value = xmp.pdfuaid_parts.front();
    const auto part = xmp_integer_value(value);
    if (!part) return invalid("pdfuaid:part value " + quoted_text(value) + " is not an integer");
    if (*part == 1) return P::PdfUa1;
    if (*part == 2) return P::PdfUa2;
    return invalid("pdfuaid:part " + std::to_string(*part) + " does not identify a known PDF/UA profile");
}

// Maps part and conformance to a PDF/A profile, or to none. For part 4, only an absent conformance
// gives plain PDF/A-4; a present empty or longer value becomes the letter '\0' and matches
// nothing. Example: part 1 with 'U' falls through to none, as PDF/A-1 has no level U.
std::optional<ValidationProfile> pdfa_profile_for(std::int32_t part, const std::optional<std::string>& conformance) {
    // Only a value of exactly one character is a conformance letter; matching is case-sensitive.
    const char letter = conformance && conformance->size() == 1 ? conformance->front() : '\0';
    switch (part) {
        case 1:
            if (letter == 'B') return P::PdfA1b;
            if (letter == 'A') return P::PdfA1a;
            break;
        case 2:
            if (letter == 'B') return P::PdfA2b;
            if (letter == 'A') return P::PdfA2a;
            if (letter == 'U') return P::PdfA2u;
            break;
        case 3:
            if (letter == 'B') return P::PdfA3b;
            if (letter == 'A') return P::PdfA3a;
            if (letter == 'U') return P::PdfA3u;
            break;
        case 4:
            if (!conformance) return P::PdfA4;
            if (letter == 'E') return P::PdfA4e;
            if (letter == 'F') return P::PdfA4f;
            break;
        default: break;
    }
    return std::nullopt;
}

Result<ValidationProfile> pdfa_profile(const XmpMetadata& xmp) {
    if (xmp.pdfaid_parts.size() != 1)
        return invalid("expected exactly one pdfaid:part value, found " + found_values(xmp.pdfaid_parts));
    const std::string& value = xmp.pdfaid_parts.front();
    const auto part = xmp_integer_value(value);
    if (!part) return invalid("pdfaid:part value " + quoted_text(value) + " is not an integer");
    if (xmp.pdfaid_conformances.size() > 1)
        return invalid("expected at most one pdfaid:conformance value, found " + quoted_list(xmp.pdfaid_conformances));

    std::optional<std::string> conformance;
    if (!xmp.pdfaid_conformances.empty()) conformance = xmp.pdfaid_conformances.front();
    // The revision check runs before the mapping, so part 4 with a bad pdfaid:rev is refused even
    // when its letter is valid.
    if (*part == 4 && !declares_single_revision_year(xmp))
        return invalid("pdfaid:part 4 requires exactly one pdfaid:rev value of four digits, found " +
                       found_values(xmp.pdfaid_revs));
    if (const auto profile = pdfa_profile_for(*part, conformance)) return *profile;
    // Separates a missing conformance from an unmatched one, so the message says which case
    // applies.
    if (!conformance) {
        return invalid("pdfaid:part " + std::to_string(*part) +
                       " without pdfaid:conformance does not identify a known PDF/A profile");
    }
    return invalid("pdfaid:part " + std::to_string(*part) + " and pdfaid:conformance " + quoted_text(*conformance) +
                   " do not identify a known PDF/A profile");
}

}  // namespace

Result<ValidationProfile> declared_profile(const DocumentFacts& document) {
    // A parse error is reported only when no XMP was produced; with no XMP and no error, the
    // document declares nothing.
    if (!document.xmp && document.xmp_error) return invalid("XMP metadata could not be parsed: " + *document.xmp_error);
    if (!document.xmp) return ValidationError{ValidationError::NoDeclaredProfile{}};

    const XmpMetadata& xmp = *document.xmp;
    // Having both schemas is always an error; the two profiles are attached to it only when each
    // schema alone would resolve.
    if (xmp.has_pdfaid_properties && xmp.has_pdfuaid_properties) {
        ValidationError::InvalidDeclaration both{"both PDF/A and PDF/UA identification schemas are present"};
        const auto pdfa = pdfa_profile(xmp);
        const auto pdfua = pdfua_profile(xmp);
        if (pdfa && pdfua) both.declared = {pdfa.value(), pdfua.value()};
        return ValidationError{std::move(both)};
    }
    if (xmp.has_pdfuaid_properties) return pdfua_profile(xmp);
    if (xmp.has_pdfaid_properties) return pdfa_profile(xmp);
    return ValidationError{ValidationError::NoDeclaredProfile{}};
}

}  // namespace zezav_ivoridovid
