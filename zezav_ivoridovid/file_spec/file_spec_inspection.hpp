#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid::file_spec {

// A file specification that embeds its file: "{label} contains an EF entry" when `value`
// resolves to a dictionary (or a stream's dictionary) with /EF present and not null, naming the
// object when `value` is a reference. Fails only with the depth error of the resolution.
Result<std::optional<RuleFailure>, PdfError> inspect(const pdf_reader::Document& document,
                                                     const pdf_reader::Object& value, std::string_view label,
                                                     std::size_t depth);

}  // namespace zezav_ivoridovid::file_spec
