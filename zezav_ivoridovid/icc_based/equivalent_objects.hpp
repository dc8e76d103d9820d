#pragma once

#include <cstddef>
#include <set>
#include <utility>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::icc_based {

// Compares PDF values for sameness of meaning, references followed: kinds must agree; booleans,
// integers and names by value, reals as 32-bit floats, strings by bytes and by their literal or
// hexadecimal form; arrays element by element; dictionaries by their entries; streams by their
// dictionaries without the entries that only describe the encoding (/Length, /Filter,
// /DecodeParms, /DL) and by their decoded data, so that a compressed and an uncompressed copy
// of one function are the same. A stream that cannot be decoded equals nothing. Nesting beyond
// max_reference_depth gives ReferenceDepth, the only error.
class EquivalentObjects {
public:
    EquivalentObjects(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    Result<bool, PdfError> operator()(const pdf_reader::Object& a, const pdf_reader::Object& b);

private:
    Result<bool, PdfError> equivalent(const pdf_reader::Object& a, const pdf_reader::Object& b, std::size_t depth);
    Result<bool, PdfError> equivalent_dictionaries(const pdf_reader::Dictionary& a, const pdf_reader::Dictionary& b,
                                                   bool skip_encoding, std::size_t depth);
    bool equal_stream_data(const pdf_reader::Stream& a, const pdf_reader::Stream& b) const;

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    // Pairs of indirect objects already found equivalent: shared objects are compared once.
    std::set<std::pair<pdf_reader::ObjectId, pdf_reader::ObjectId>> equal_pairs_;
};

}  // namespace zezav_ivoridovid::icc_based
