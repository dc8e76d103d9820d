/*
 * Reads decoded content one operator at a time. Each call to next pulls tokens from the lexer,
 * builds nested arrays and dictionaries on a stack of Frame records, and hands each finished
 * top-level value to the caller's OperandBuffer, while ContentOperandLimits measures the scalars.
 * Malformed structure discards the partial operation and reading goes on. The frame stack is a
 * member, so its storage is reused across calls, and it is emptied at the start of each call.
 */
#include "zezav_ivoridovid/content/content_operation_reader.hpp"

#include <optional>
#include <utility>

#include "pdf_reader/syntax/reference_lookahead.hpp"

namespace zezav_ivoridovid {

using pdf_reader::Object;
using pdf_reader::Token;
using pdf_reader::TokenKind;

void OperandBuffer::push(Object operand) {
    // The count is raised before the store, so it stays exact after the vector stops growing.
    ++count_;
    // Once 64 operands are kept, each new one overwrites the last slot. After 100 pushes, kept
    // holds operands 1 to 63 plus the 100th, and count is 100.
    if (kept_.size() < kept_count) {
        kept_.push_back(std::move(operand));
    } else {
        kept_.back() = std::move(operand);
    }
}

void OperandBuffer::clear() {
    kept_.clear();
    count_ = 0;
}

// An array or dictionary being read.
struct ContentOperationReader::Frame {
    bool dictionary = false;
    pdf_reader::Array elements;
    std::size_t element_count = 0;
    std::optional<std::string> overflow_strings;  // string bytes of the elements beyond the kept ones
    pdf_reader::Dictionary entries;
    std::optional<std::string> key;  // a dictionary key waiting for its value

    // False when the value cannot stand here (a dictionary expects a key).
    bool add(Object value) {
        if (dictionary) {
            if (!key) return false;
            // Past the limit only a key already present is overwritten, so repeated keys never
            // grow the dictionary beyond kept_dictionary_entries. Other new keys are dropped.
            if (entries.size() < kept_dictionary_entries || entries.contains(*key)) entries.set(std::move(*key), std::move(value));
            // The key is consumed whether or not the entry was stored, so the next name is read as
            // a key again.
            key.reset();
            return true;
        }
        // element_count counts every element, stored or not. Element 8193 and later are dropped
        // unless they are strings, whose bytes join overflow_strings.
        if (++element_count <= kept_array_elements) {
            elements.push_back(std::move(value));
        } else if (const pdf_reader::PdfString* string = value.as_string()) {
            if (!overflow_strings) overflow_strings.emplace();
            *overflow_strings += string->bytes;
        }
        return true;
    }

    Object finish() {
        if (dictionary) return Object::dictionary(std::move(entries));
        // The joined bytes become one trailing string element, so an array of 9000 strings
        // finishes with 8193 elements.
        if (overflow_strings) elements.push_back(Object::string(std::move(*overflow_strings)));
        return Object::array(std::move(elements));
    }
};

ContentOperationReader::ContentOperationReader(std::string_view bytes, pdf_reader::NameTable& names)
    : lexer_(bytes), names_(names) {}

ContentOperationReader::~ContentOperationReader() = default;


bool ContentOperationReader::next(std::string& operator_name, OperandBuffer& operands, ContentOperandLimits& limits) {
    std::vector<Frame>& frames = frames_;
    // A call that returned false at max_nesting leaves frames open; they are dropped here.
    frames.clear();
    // A malformed array or dictionary takes the operands collected before it along.
    const auto discard = [&] {
        frames.clear();
        operands.clear();
        limits.clear();
    };
    // A finished value goes into the enclosing array or dictionary, or becomes an operand.
    const auto place = [&](Object value) {
        if (frames.empty()) {
            operands.push(std::move(value));
        } else if (!frames.back().add(std::move(value))) {
            // The value goes with everything collected before it, and reading continues with the
            // next token.
            discard();
        }
    };
    const auto place_scalar = [&](Object value) {
        // Measuring happens before placing, so values inside arrays and dictionaries count the
        // same as top-level operands.
        limits.measure(value);
        place(std::move(value));
    };

    while (true) {
        Token token = lexer_.next();
        switch (token.kind) {
            case TokenKind::End:
                // Operands read since the last operator are not returned.
                return false;
            case TokenKind::Integer:
                // At top level, "1 0 R" reads as two integer operands followed by an operator R.
                if (!frames.empty()) {
                    // The lookahead consumes the generation and R tokens only when they form a
                    // reference; otherwise the integer is placed as a plain number.
                    if (auto reference = pdf_reader::reference_beginning_with(lexer_, token)) {
                        place(Object::reference(*reference));
                        break;
                    }
                }
                place_scalar(Object::integer(token.integer));
                break;
            case TokenKind::Real:
                limits.measure_real(token.real, token.raw);
                place(Object::real(token.real));
                break;
            case TokenKind::LiteralString:
            case TokenKind::HexString:
                place_scalar(Object::string(std::move(token.text), token.kind == TokenKind::HexString));
                break;
            case TokenKind::Name:
                // A name in value position, in an array or at top level becomes a name object
                // shared through the name table.
                if (!frames.empty() && frames.back().dictionary && !frames.back().key) {
                    frames.back().key = std::move(token.text);
                } else {
                    place(names_.name(std::move(token.text)));
                }
                break;
            case TokenKind::ArrayOpen:
            case TokenKind::DictionaryOpen:
                if (!frames.empty() && frames.back().dictionary && !frames.back().key) {
                    discard();  // a dictionary key must be a name
                    break;
                }
                // Reaching max_nesting reports false, the same as the end of the content.
                if (frames.size() >= max_nesting) return false;
                frames.emplace_back().dictionary = token.kind == TokenKind::DictionaryOpen;
                // Text arrays (TJ) hold a few dozen elements: one allocation instead of a growth series.
                if (!frames.back().dictionary) frames.back().elements.reserve(16);
                break;
            case TokenKind::ArrayClose:
                if (frames.empty() || frames.back().dictionary) {
                    discard();
                    break;
                }
                {
                    // finish runs before pop_back because the Frame owns the elements; place then
                    // adds the array to the new innermost frame or to the operands.
                    Object array = frames.back().finish();
                    frames.pop_back();
                    place(std::move(array));
                }
                break;
            case TokenKind::DictionaryClose:
                if (frames.empty() || !frames.back().dictionary) {
                    discard();
                    break;
                }
                {
                    Frame& frame = frames.back();
                    // A key without a value reads as null, the same as an absent entry.
                    if (frame.key) frame.entries.set(std::move(*frame.key), Object());
                    Object dictionary = Object::dictionary(std::move(frame.entries));
                    frames.pop_back();
                    place(std::move(dictionary));
                }
                break;
            case TokenKind::Keyword:
                // These keywords are values, not operators, so they are also accepted inside
                // arrays and dictionaries.
                if (token.raw == "true" || token.raw == "false") {
                    place(Object::boolean(token.raw == "true"));
                } else if (token.raw == "null") {
                    place(Object());
                } else if (!frames.empty()) {
                    discard();  // an operator inside an array or dictionary
                } else if (token.raw == "BI") {
                    // Operands before BI are dropped, so BI always returns with an empty buffer.
                    operands.clear();
                    limits.clear();
                    operator_name = "BI";
                    return true;
                } else {
                    // The collected operands stay in the buffer for the caller; nothing here
                    // clears them on return.
                    operator_name.assign(token.raw);
                    return true;
                }
                break;
            default:  // stray delimiters and unreadable strings
                discard();
                break;
        }
    }
}

}  // namespace zezav_ivoridovid
