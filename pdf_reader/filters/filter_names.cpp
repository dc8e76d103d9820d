/*
 * Maps abbreviated filter names to full ones by a linear search over seven fixed pairs, and tells
 * which full names are image codecs that the chain leaves encoded.
 */
#include "pdf_reader/filters/filter_names.hpp"

#include <array>
#include <utility>

namespace pdf_reader {

std::string_view canonical_filter_name(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> abbreviations{{
        {"AHx", "ASCIIHexDecode"},
        {"A85", "ASCII85Decode"},
        {"LZW", "LZWDecode"},
        {"Fl", "FlateDecode"},
        {"RL", "RunLengthDecode"},
        {"CCF", "CCITTFaxDecode"},
        {"DCT", "DCTDecode"},
    }};
    for (const auto& [abbreviation, full] : abbreviations) {
        if (name == abbreviation) return full;
    }
    return name;
}

// Expects a name that has already passed through canonical_filter_name, so "DCT" itself returns
// false.
bool is_image_filter(std::string_view canonical_name) {
    return canonical_name == "DCTDecode" || canonical_name == "JPXDecode" || canonical_name == "JBIG2Decode" ||
           canonical_name == "CCITTFaxDecode";
}

}  // namespace pdf_reader
