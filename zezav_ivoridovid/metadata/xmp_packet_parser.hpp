#pragma once

#include <string>
#include <string_view>

#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/metadata/xmp_metadata.hpp"

namespace zezav_ivoridovid {

// Reads the decoded bytes of a Metadata stream into the facts the rules need, or into the text
// of the first problem that makes the packet unreadable.
Result<XmpMetadata, std::string> parse_xmp(std::string_view bytes);

}  // namespace zezav_ivoridovid
