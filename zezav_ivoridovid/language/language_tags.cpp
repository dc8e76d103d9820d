/*
 * Implements three grammars for /Lang values that differ only in whether digits are allowed after
 * the first part and whether an empty text is accepted.
 */
#include "zezav_ivoridovid/language/language_tags.hpp"

namespace zezav_ivoridovid {
namespace {

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Takes one part at a time up to the next dash; a leading, trailing or doubled dash produces an
// empty part and fails.
bool parts_match(std::string_view text, bool digits_after_first) {
    bool first = true;
    while (true) {
        const auto dash = text.find('-');
        const auto part = text.substr(0, dash);
        // Each part needs 1 to 8 characters, so "abcdefghi" fails.
        if (part.empty() || part.size() > 8) return false;
        for (char c : part) {
            // The first part is always letters only; with `digits_after_first`, later parts may
            // mix letters and digits, so "de-1996" passes the PDF/A-2/3 form but not
            // `is_language_tag`.
            if (!(is_ascii_letter(c) || (!first && digits_after_first && is_ascii_digit(c)))) return false;
        }
        if (dash == std::string_view::npos) return true;
        text.remove_prefix(dash + 1);
        first = false;
    }
}

}  // namespace

// An empty text skips `parts_match`, which would reject it as an empty part.
bool is_language_tag(std::string_view text) { return text.empty() || parts_match(text, false); }
bool is_language_tag_pdfa23(std::string_view text) { return text.empty() || parts_match(text, true); }
// The PDF/UA-1 form has the same grammar as PDF/A-2/3 but refuses empty text.
bool is_language_tag_pdfua1(std::string_view text) { return !text.empty() && parts_match(text, true); }

}  // namespace zezav_ivoridovid
