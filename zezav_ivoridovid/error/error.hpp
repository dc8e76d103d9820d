#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// Errors of document access. Each variant renders to its fixed display text.
struct PdfError {
    struct InputTooLarge { std::uint64_t size; std::uint64_t limit; };
    struct Parse { std::string reader_error; };
    struct TooManyObjects { std::size_t count; std::size_t limit; };
    struct PdfA1ObjectLimit { std::size_t count; std::size_t limit; };
    struct ReferenceDepth { std::size_t limit; };
    struct UnexpectedType { std::string expectation; };
    struct XmpTooLarge { std::string text; };
    struct IccTooLarge { std::string text; };
    struct ContentStreamTooLarge { std::size_t limit; };
    struct TotalContentTooLarge { std::size_t limit; };
    struct FontProgramTooLarge { std::size_t limit; };
    struct XfaTooLarge { std::size_t limit; };

    using Variant = std::variant<InputTooLarge, Parse, TooManyObjects, PdfA1ObjectLimit, ReferenceDepth,
                                 UnexpectedType, XmpTooLarge, IccTooLarge, ContentStreamTooLarge,
                                 TotalContentTooLarge, FontProgramTooLarge, XfaTooLarge>;
    Variant value;

    std::string display() const;
};

// Errors of a whole run, returned instead of a report.
struct ValidationError {
    struct Io { std::string os_error; };
    struct Pdf { PdfError error; };
    struct NoDeclaredProfile {};
    struct InvalidDeclaration {
        std::string text;
        // The profiles of a document that declares both a PDF/A and a PDF/UA profile, each well
        // formed: a caller may validate against each. Empty for any other declaration error.
        std::vector<ValidationProfile> declared = {};
    };
    struct ProfileNotImplemented { ValidationProfile profile; };

    using Variant = std::variant<Io, Pdf, NoDeclaredProfile, InvalidDeclaration, ProfileNotImplemented>;
    Variant value;

    std::string display() const;
};

}  // namespace zezav_ivoridovid
