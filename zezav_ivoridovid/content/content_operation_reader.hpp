#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/object/name_table.hpp"
#include "pdf_reader/object/object.hpp"
#include "pdf_reader/syntax/lexer.hpp"
#include "zezav_ivoridovid/object_limits/content_value_findings.hpp"

namespace zezav_ivoridovid {

// The operands collected for the next operator. A stream of millions of operands keeps only the
// first `kept_count - 1` and the most recent one; `count` still tells how many there were, so
// operators that expect a fixed number of operands refuse such a run.
class OperandBuffer {
public:
    static constexpr std::size_t kept_count = 64;

    void push(pdf_reader::Object operand);
    void clear();

    std::size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    const std::vector<pdf_reader::Object>& kept() const { return kept_; }
    const pdf_reader::Object& first() const { return kept_.front(); }
    const pdf_reader::Object& last() const { return kept_.back(); }

private:
    std::vector<pdf_reader::Object> kept_;
    std::size_t count_ = 0;
};

// Reads the operations of decoded content one at a time, so that memory follows the largest
// operation rather than the stream. Operands go to an OperandBuffer, which the caller may keep
// across the streams of one /Contents array; every integer, real and string read (array elements
// and dictionary values included) is measured by the ContentOperandLimits handed in.
//
// It reads what the object model's content parser reads: garbage (a stray delimiter, a malformed
// array or dictionary) is skipped together with the operands collected before it; BI is an
// operator without operands (the inline-image pre-scan has cut the image data out already).
// Arrays keep their first `kept_array_elements` elements and, after them, the bytes of every
// further string joined into one last string element; dictionaries keep their first
// `kept_dictionary_entries` entries.
class ContentOperationReader {
public:
    static constexpr std::size_t max_nesting = 64;
    static constexpr std::size_t kept_array_elements = 8192;
    static constexpr std::size_t kept_dictionary_entries = 4096;

    // Names come from `names`, so that the few a stream repeats share one node each.
    ContentOperationReader(std::string_view bytes, pdf_reader::NameTable& names);
    ~ContentOperationReader();

    // Reads up to the next operator and returns its name; false at the end of the content and
    // after an array or dictionary nested deeper than `max_nesting`, which ends the stream.
    bool next(std::string& operator_name, OperandBuffer& operands, ContentOperandLimits& limits);

private:
    struct Frame;

    pdf_reader::Lexer lexer_;
    pdf_reader::NameTable& names_;
    std::vector<Frame> frames_;  // the arrays and dictionaries open in the operation being read
};

}  // namespace zezav_ivoridovid
