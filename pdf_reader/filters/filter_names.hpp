#pragma once

#include <string_view>

namespace pdf_reader {

// The full filter name for an abbreviation (AHx, A85, LZW, Fl, RL, CCF, DCT);
// any other name is returned unchanged.
std::string_view canonical_filter_name(std::string_view name);

// Image codecs are left encoded: DCTDecode, JPXDecode, JBIG2Decode, CCITTFaxDecode.
bool is_image_filter(std::string_view canonical_name);

}  // namespace pdf_reader
