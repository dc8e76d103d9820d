#pragma once

#include <optional>

#include "zezav_ivoridovid/font_embedding/font_scanner.hpp"

namespace zezav_ivoridovid::font_embedding {

// The decoder of a Type 0 font's /Encoding: identity for Identity-H and Identity-V, a parsed
// predefined or embedded CMap otherwise; nothing when there is none. Decoders of indirect CMap
// streams are built once per run.
Result<std::optional<CmapDecoder>, PdfError> resolve_cmap_decoder(Scanner& scanner, const pdf_reader::Object& encoding);

// The distinct CIDs of the bytes through the Type 0 font's /Encoding, ascending; nothing without a
// decoder or when decoding fails.
Result<std::optional<std::vector<std::uint32_t>>, PdfError> cids_for_rendered_bytes(Scanner& scanner,
                                                                                    const pdf_reader::Dictionary& font,
                                                                                    std::string_view bytes);

// For rendered Type 0 fonts over a CIDFont subset with a /CIDSet stream: every rendered CID but 0
// must have its CIDSet bit set.
std::optional<PdfError> inspect_rendered_cid_subset_sets(Scanner& scanner);

}  // namespace zezav_ivoridovid::font_embedding
