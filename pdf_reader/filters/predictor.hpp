#pragma once

#include <cstddef>
#include <string_view>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Undoes the /Predictor of FlateDecode and LZWDecode output: 1 leaves the data
// as it is, 2 is the TIFF horizontal predictor, 10 to 15 the PNG predictors
// (each row starts with its own type byte). A final partial row is decoded as
// far as it goes. `filter` names the step in error texts.
DecodeOutcome undo_predictor(std::string_view data, const FilterParameters& parameters, std::size_t cap,
                             std::string_view filter);

}  // namespace pdf_reader
