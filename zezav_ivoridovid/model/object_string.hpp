#pragma once

#include <string>
#include <string_view>

#include "pdf_reader/object/object.hpp"

namespace zezav_ivoridovid {

// Every boolean, true or false, prints as this one text.
inline constexpr std::string_view boolean_object_text = "org.example.pdf.PdfBoolean@<identity>";

// The text that messages and non-string Info values show for an object: strings as decoded
// text, names with their slash, reals with up to six decimals, containers by their size,
// references as "n g R".
std::string object_string(const pdf_reader::Object& object);

}  // namespace zezav_ivoridovid
