#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {

enum class ContentTokenKind : std::uint8_t {
    Name,        // "/" and the bytes up to the next white space or delimiter; may be empty
    Regular,     // an operator, number or keyword
    ArrayOpen,   // "["
    ArrayClose,  // "]"
    Opaque,      // a literal or hexadecimal string, a dictionary bracket, a stray ")" or a brace
};

// One token of decoded content, located by byte offsets; the bytes themselves stay with the caller.
struct ContentToken {
    ContentTokenKind kind = ContentTokenKind::Opaque;
    std::size_t start = 0;
    std::size_t end = 0;  // exclusive

    std::string_view text(std::string_view bytes) const { return bytes.substr(start, end - start); }

    // The decoded name of a Name token (the bytes after "/", escapes resolved).
    std::string name(std::string_view bytes) const;

    friend bool operator==(const ContentToken&, const ContentToken&) = default;
};

// The next token at or after `position`, skipping white space and comments. Nothing at the end of
// the bytes, or when a comment runs to the end. Never reads past the bytes; unterminated strings
// end at the end of the bytes.
std::optional<ContentToken> next_content_token(std::string_view bytes, std::size_t position);

// Whether `word` stands in the bytes as a whole run of regular bytes, as a token of its own would.
// Strings and comments are not skipped, so the answer may be yes where no such token is, but it
// is no only where there is none: a cheap test before a pass that tokenizes the whole content.
bool may_contain_regular_token(std::string_view bytes, std::string_view word);

// Resolves "#xx" escapes of a name. A "#" whose next two bytes are not two hexadecimal digits
// (or "+" and one digit) is kept as it is.
std::string decode_pdf_name(std::string_view bytes);

}  // namespace zezav_ivoridovid
