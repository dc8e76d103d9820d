/*
 * Renders any reader object as a short display text. Arrays are printed recursively, dictionaries
 * and streams are summarised by their entry count or data size, strings go through the PDF text
 * decoder, and names go through lossy UTF-8 decoding.
 */
#include "zezav_ivoridovid/model/object_string.hpp"

#include <cstdio>

#include "zezav_ivoridovid/model/pdf_text.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

// Fails the build if the shared boolean text changes its length.
static_assert(boolean_object_text.size() == 37);

// Six decimals, then trailing zeros dropped while one digit stays after the point.
std::string real_text(double value) {
    char buffer[400];  // holds the largest finite double printed with six decimals
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    // With "%.6f" a finite value always has a point, so 2.0 prints "2.000000" and trims to "2.0",
    // and 1.25 gives "1.25". A text without a point, such as an infinity, is returned exactly as
    // printed.
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    while (text.size() > point + 2 && text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

std::string object_string(const pdf_reader::Object& object) {
    switch (object.kind()) {
        case pdf_reader::ObjectKind::Null:
            return "null";
        case pdf_reader::ObjectKind::Boolean:
            return std::string(boolean_object_text);
        case pdf_reader::ObjectKind::Integer:
            return std::to_string(*object.as_integer());
        case pdf_reader::ObjectKind::Real:
            return real_text(*object.as_real());
        case pdf_reader::ObjectKind::Name:
            return "/" + decode_utf8_lossy(*object.as_name());
        case pdf_reader::ObjectKind::String:
            return decode_pdf_string_text(object.as_string()->bytes);
        case pdf_reader::ObjectKind::Array: {
            std::string text = "[";
            bool first = true;
            for (const pdf_reader::Object& element : *object.as_array()) {
                if (!first) text += ", ";
                first = false;
                text += object_string(element);
            }
            return text + "]";
        }
        case pdf_reader::ObjectKind::Dictionary:
            // Containers other than arrays show only their size, and references are printed
            // without being resolved, so the text never follows the object graph.
            return "dictionary(size = " + std::to_string(object.as_dictionary()->size()) + ")";
        case pdf_reader::ObjectKind::Stream:
            return "stream(size = " + std::to_string(object.as_stream()->data().size()) + ")";
        case pdf_reader::ObjectKind::Reference: {
            const auto id = *object.as_reference();
            return std::to_string(id.number) + " " + std::to_string(id.generation) + " R";
        }
    }
    // Reached only if kind() answers a value outside the listed kinds.
    return "null";
}

}  // namespace zezav_ivoridovid
