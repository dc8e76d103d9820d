#pragma once

#include <cstddef>
#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid {

// Every reader of the object model follows references through these two functions, so that
// chains are bounded by the run's reference depth and cycles end the run instead of hanging it.

// Follows `object` while it is a reference. A chain of `depth` references resolves; a longer
// one or a cycle gives ReferenceDepth(depth), and a reference to an object the table does not
// hold gives UnexpectedType("missing indirect object").
Result<pdf_reader::Object, PdfError> resolve(const pdf_reader::Document& document, const pdf_reader::Object& object,
                                             std::size_t depth);

// Like `resolve`, but a missing object is absent; only ReferenceDepth remains an error.
Result<std::optional<pdf_reader::Object>, PdfError> resolve_optional(const pdf_reader::Document& document,
                                                                     const pdf_reader::Object& object,
                                                                     std::size_t depth);

}  // namespace zezav_ivoridovid
