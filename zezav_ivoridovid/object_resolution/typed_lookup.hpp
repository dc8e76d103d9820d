#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid {

// Dictionary lookups that resolve the value and keep it only when it has the wanted kind. An
// absent key, an unresolvable value and a value of another kind are all absent; only the
// depth error of the resolution is returned.

Result<std::optional<bool>, PdfError> resolved_bool(const pdf_reader::Document& document,
                                                    const pdf_reader::Dictionary& dictionary, std::string_view key,
                                                    std::size_t depth);

// The name's bytes, without the slash.
Result<std::optional<std::string>, PdfError> resolved_name(const pdf_reader::Document& document,
                                                           const pdf_reader::Dictionary& dictionary,
                                                           std::string_view key, std::size_t depth);

Result<std::optional<std::int64_t>, PdfError> resolved_integer(const pdf_reader::Document& document,
                                                               const pdf_reader::Dictionary& dictionary,
                                                               std::string_view key, std::size_t depth);

// True when the key resolves to a string of at least one byte.
Result<bool, PdfError> has_non_empty_string_entry(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& dictionary, std::string_view key,
                                                  std::size_t depth);

// True when the key is present with a value other than null; nothing is resolved.
bool contains_key(const pdf_reader::Dictionary& dictionary, std::string_view key);

}  // namespace zezav_ivoridovid
