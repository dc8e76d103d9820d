#pragma once

#include "pdf_reader/object/object.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// The reader and the report name indirect objects with two identical pairs of numbers.
constexpr PdfObjectId to_pdf_object_id(pdf_reader::ObjectId id) { return {id.number, id.generation}; }
constexpr pdf_reader::ObjectId to_reader_id(PdfObjectId id) { return {id.object_number, id.generation}; }

}  // namespace zezav_ivoridovid
