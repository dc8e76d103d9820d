/*
 * Renders errors as one-line English text. Each display visits its variant and picks a branch by
 * the held alternative's type at compile time. A ValidationError holding a PDF error delegates to
 * PdfError::display, so the two read the same. Each final else takes any alternative not named
 * before it, so an added alternative without its own branch lands there.
 */
#include "zezav_ivoridovid/error/error.hpp"

#include <string>
#include <type_traits>

namespace zezav_ivoridovid {

std::string PdfError::display() const {
    return std::visit(
        [](const auto& e) -> std::string {
            using T = std::decay_t<decltype(e)>;
            using std::to_string;
            if constexpr (std::is_same_v<T, InputTooLarge>)
                return "input is " + to_string(e.size) + " bytes, exceeding the " + to_string(e.limit) + "-byte limit";
            else if constexpr (std::is_same_v<T, Parse>)
                return "PDF parser rejected the input: " + e.reader_error;
            else if constexpr (std::is_same_v<T, TooManyObjects>)
                return "PDF contains " + to_string(e.count) + " objects, exceeding the " + to_string(e.limit) + "-object limit";
            else if constexpr (std::is_same_v<T, PdfA1ObjectLimit>)
                return "PDF contains " + to_string(e.count) + " indirect objects, exceeding the PDF/A-1 limit of " + to_string(e.limit);
            else if constexpr (std::is_same_v<T, ReferenceDepth>)
                return "reference chain exceeds the configured depth of " + to_string(e.limit);
            else if constexpr (std::is_same_v<T, UnexpectedType>)
                return "required object has an unexpected type: " + e.expectation;
            else if constexpr (std::is_same_v<T, XmpTooLarge>)
                return "XMP metadata stream exceeds the decoded-size limit: " + e.text;
            else if constexpr (std::is_same_v<T, IccTooLarge>)
                return "ICC profile stream exceeds the decoded-size limit: " + e.text;
            else if constexpr (std::is_same_v<T, ContentStreamTooLarge>)
                return "a content stream exceeds the decoded-size limit of " + to_string(e.limit) + " bytes";
            else if constexpr (std::is_same_v<T, TotalContentTooLarge>)
                return "content streams exceed the total decoded-size limit of " + to_string(e.limit) + " bytes";
            else if constexpr (std::is_same_v<T, FontProgramTooLarge>)
                return "embedded font program exceeds the decoded-size limit of " + to_string(e.limit) + " bytes";
            else
                return "an XFA stream exceeds the decoded-size limit of " + to_string(e.limit) + " bytes";
        },
        value);
}

std::string ValidationError::display() const {
    return std::visit(
        [](const auto& e) -> std::string {
            using T = std::decay_t<decltype(e)>;
            // The operating system's error text is appended as it is.
            if constexpr (std::is_same_v<T, Io>)
                return "could not read input: " + e.os_error;
            else if constexpr (std::is_same_v<T, Pdf>)
                return e.error.display();
            else if constexpr (std::is_same_v<T, NoDeclaredProfile>)
                return "document does not declare a PDF/A or PDF/UA validation profile, declare it with --profile";
            else if constexpr (std::is_same_v<T, InvalidDeclaration>)
                return "document has an invalid validation profile declaration: " + e.text;
            else
                return "validation profile " + std::string(display_text(e.profile)) + " is not implemented yet";
        },
        value);
}

}  // namespace zezav_ivoridovid
