#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid {

// The entry resolved when it has the wanted kind; absent, unresolvable and other kinds are
// nothing. Only the depth error of the resolution is returned. A stream is returned as the
// object that holds it.
Result<std::optional<pdf_reader::Object>, PdfError> resolved_of_kind(const pdf_reader::Document& document,
                                                                     const pdf_reader::Dictionary& dictionary,
                                                                     std::string_view key, pdf_reader::ObjectKind kind,
                                                                     std::size_t depth);

}  // namespace zezav_ivoridovid
