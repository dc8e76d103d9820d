/*
 * Drives the lexer and object parser through a small parse helper, covering numbers, names,
 * strings, dictionaries, references, nesting limits and comments, and checks parse_number against
 * the standard library's correctly rounded reading. A case that yields no object means the parser
 * refused the whole input, not one element.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "pdf_reader/syntax/lexer.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {
namespace {

// Parses one object from the start of text; sixteen levels of nesting are allowed unless a test
// passes its own bound.
std::optional<Object> parse(std::string_view text, std::size_t max_depth = 16) {
    Lexer lexer(text);
    ObjectParser parser(lexer, max_depth);
    return parser.parse();
}

TEST(Numbers, ReadAsIntegerOrReal) {
    struct Case {
        std::string text;
        ObjectKind kind;
        double value;
    };
    // The negative case is the 64-bit minimum and fits; its positive twin is one past the maximum
    // and so is read as a real.
    const Case cases[] = {
        {"42", ObjectKind::Integer, 42},
        {"-17", ObjectKind::Integer, -17},
        {"+3", ObjectKind::Integer, 3},
        {"-9223372036854775808", ObjectKind::Integer, -9223372036854775808.0},
        {"9223372036854775808", ObjectKind::Real, 9223372036854775808.0},  // beyond 64 bits
        {"3.5", ObjectKind::Real, 3.5},
        {"5.", ObjectKind::Real, 5},
        {".25", ObjectKind::Real, 0.25},
        {"-.5", ObjectKind::Real, -0.5},
        {"0.1", ObjectKind::Real, 0.1f},  // kept as a 32-bit float
    };
    for (const auto& c : cases) {
        const auto object = parse(c.text);
        ASSERT_TRUE(object) << c.text;
        EXPECT_EQ(object->kind(), c.kind) << c.text;
        // Both sides are compared as doubles, so the 0.1 case passes only if the parsed value was
        // rounded to float precision.
        EXPECT_EQ(*object->as_number(), c.value) << c.text;
    }
}

TEST(Numbers, ShortDecimalsRoundAsTheFullReadingDoes) {
    // Up to fifteen digits are read by one division; the value must be the correctly rounded one.
    std::mt19937_64 random(7);
    // Seed 7 makes every run draw the same 20000 cases; each has 1 to 15 digits with the point at
    // any of size+1 positions, so "12" may become ".12", "1.2" or "12.".
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        text.insert(random() % (text.size() + 1), ".");
        Token token;
        ASSERT_TRUE(parse_number(text, token)) << text;
        double expected = 0;
        // from_chars in fixed format gives the correctly rounded double, which is narrowed to
        // float to match the precision the token keeps.
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        EXPECT_EQ(token.real, static_cast<float>(expected)) << text;
    }
    // These have sixteen, seventeen and twenty-three digits; the last has no point but is past 64
    // bits, so it is read as a real too.
    for (const std::string text : {"123456789012345.6", "0.0000000000000001", "12345678901234567890123"}) {
        Token token;
        ASSERT_TRUE(parse_number(text, token)) << text;  // past fifteen digits: the full reading
        EXPECT_EQ(token.real, static_cast<float>(std::stod(text))) << text;
    }
}

TEST(Numbers, MalformedNumbersAreNotValues) {
    // Two points, a doubled sign, and a sign or point with no digit are all refused.
    for (const std::string text : {"1.2.3", "--1", "-", "."}) EXPECT_FALSE(parse(text)) << text;
}

TEST(Names, DecodeNumberSignEscapes) {
    struct Case {
        std::string text, bytes;
    };
    // A # not followed by two hex digits is kept as it stands, as with "#zz" and the lone "#2"; a
    // bare slash is an empty name.
    const Case cases[] = {
        {"/Type", "Type"}, {"/A#20B", "A B"}, {"/#2F", "/"}, {"/A#zz", "A#zz"}, {"/", ""}, {"/A#2", "A#2"},
    };
    for (const auto& c : cases) {
        const auto object = parse(c.text);
        ASSERT_TRUE(object && object->is_name()) << c.text;
        EXPECT_EQ(*object->as_name(), c.bytes) << c.text;
    }
}

TEST(Strings, LiteralAndHexadecimal) {
    struct Case {
        std::string text, bytes;
        bool hexadecimal;
    };
    // Unknown escapes drop the backslash, octal escapes take one to three digits, CR LF and a lone
    // CR become LF, and an odd final hex digit is padded with 0, so "414" gives bytes 41 and 40.
    const Case cases[] = {
        {"(plain)", "plain", false},
        {"(a(b)c)", "a(b)c", false},
        {R"((\n\r\t\b\f\(\)\\\q))", "\n\r\t\b\f()\\q", false},
        {R"((\101\7\0501))", "A\a(1", false},
        {"(line\\\ncontinued)", "linecontinued", false},
        {"(a\r\nb\rc)", "a\nb\nc", false},
        {"<48 65 6C6c>", "Hell", true},
        {"<414>", "A@", true},
        {"<>", "", true},
    };
    for (const auto& c : cases) {
        const auto object = parse(c.text);
        ASSERT_TRUE(object && object->is_string()) << c.text;
        EXPECT_EQ(object->as_string()->bytes, c.bytes) << c.text;
        EXPECT_EQ(object->as_string()->hexadecimal, c.hexadecimal) << c.text;
    }
}

TEST(Strings, UnterminatedOrInvalidFail) {
    // An unclosed literal, a non-hex digit and a hex string with no closing bracket each refuse
    // the parse.
    for (const std::string text : {"(open", "<41G1>", "<4142"}) EXPECT_FALSE(parse(text)) << text;
}

TEST(Dictionaries, RepeatedKeyKeepsFirstPositionAndLastValue) {
    const auto object = parse("<< /A 1 /B 2 /A 3 >>");
    ASSERT_TRUE(object && object->is_dictionary());
    const Dictionary& dictionary = *object->as_dictionary();
    // The repeated A replaces its value but keeps index 0, so only two entries remain.
    ASSERT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.entries()[0].key, "A");
    EXPECT_EQ(dictionary.entries()[0].value.as_integer(), 3);
    EXPECT_EQ(dictionary.entries()[1].key, "B");
}

TEST(Dictionaries, LargeDictionaryKeepsOrderAndFindsKeys) {
    std::string text = "<<";
    for (int i = 0; i < 100; ++i) text += " /K" + std::to_string(i) + " " + std::to_string(i);
    // The trailing duplicate K5 must not add a 101st entry and must leave K5 at index 5 with the
    // new value.
    text += " /K5 500 >>";
    const auto object = parse(text);
    ASSERT_TRUE(object);
    const Dictionary& dictionary = *object->as_dictionary();
    EXPECT_EQ(dictionary.size(), 100u);
    EXPECT_EQ(dictionary.get("K5").as_integer(), 500);
    EXPECT_EQ(dictionary.entries()[5].key, "K5");
    EXPECT_EQ(dictionary.get("K99").as_integer(), 99);
    EXPECT_TRUE(dictionary.get("missing").is_null());
}

TEST(Dictionaries, MissingValueBeforeCloseIsNullAndNonNameKeyFails) {
    const auto object = parse("<< /A 1 /B >>");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->as_dictionary()->get("B").is_null());
    // A key that is not a name refuses the whole dictionary rather than being skipped.
    EXPECT_FALSE(parse("<< 1 2 >>"));
}

TEST(Values, ReferencesBooleansNullAndArrays) {
    const auto object = parse("[1 0 R 2 5 true false null 3 0 obj]");
    EXPECT_FALSE(object);  // a keyword other than R, true, false or null is no value
    const auto array = parse("[1 0 R 2 5 true false null [/X]]");
    ASSERT_TRUE(array && array->is_array());
    const Array& elements = *array->as_array();
    // Seven elements: "1 0 R" folds into one reference, while "2 5" stays two integers because no
    // R follows.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements[0].as_reference(), (ObjectId{1, 0}));
    EXPECT_EQ(elements[1].as_integer(), 2);
    EXPECT_EQ(elements[2].as_integer(), 5);
    EXPECT_EQ(elements[3].as_boolean(), true);
    EXPECT_EQ(elements[4].as_boolean(), false);
    EXPECT_TRUE(elements[5].is_null());
    EXPECT_TRUE(elements[6].as_array()->front().is_name("X"));
}

TEST(Values, ReferencesAmongNumbersAndComments) {
    struct Case {
        std::string text;
        std::vector<std::string> elements;  // "R n g" for references, else the integer
    };
    // Comments between the three tokens and a signed zero generation still form a reference, a
    // string (R) does not, and a real generation fails the whole array.
    const Case cases[] = {
        {"[1 2 3 4]", {"1", "2", "3", "4"}},
        {"[1 0 R 2 3 R]", {"R 1 0", "R 2 3"}},
        {"[4 % generation next\n 0 % then R\n R]", {"R 4 0"}},
        {"[5 +0 R 6 -0 R]", {"R 5 0", "R 6 0"}},
        {"[7 0 R8 9]", {}},          // "R8" is a keyword, so no value
        {"[1 0 (R) 2]", {"1", "0", "2"}},
        {"[3 0]", {"3", "0"}},
        {"[3 1.0 R]", {}},
        {"[3 0R]", {}},              // "0R" is a keyword too
        {"[2 65535 R 1 65536]", {"R 2 65535", "1", "65536"}},
    };
    // A refused parse leaves read empty, so an empty expected list means the whole array failed.
    for (const auto& c : cases) {
        const auto object = parse(c.text);
        std::vector<std::string> read;
        if (object && object->as_array()) {
            for (const Object& element : *object->as_array()) {
                if (const auto reference = element.as_reference()) {
                    read.push_back("R " + std::to_string(reference->number) + " " +
                                   std::to_string(reference->generation));
                } else if (const auto integer = element.as_integer()) {
                    read.push_back(std::to_string(*integer));
                }
            }
        }
        EXPECT_EQ(read, c.elements) << c.text;
    }
}

TEST(Values, NestingBeyondTheLimitFails) {
    // Nesting counts array levels: sixteen fit a bound of 16 and seventeen do not.
    EXPECT_TRUE(parse(std::string(16, '[') + std::string(16, ']'), 16));
    EXPECT_FALSE(parse(std::string(17, '[') + std::string(17, ']'), 16));
    EXPECT_FALSE(parse(std::string(100000, '['), 256));  // no unbounded recursion
}

TEST(Values, CommentsAreSkipped) {
    const auto object = parse("% a comment\n[1 % inside\n 2]");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->as_array()->size(), 2u);
}

}  // namespace
}  // namespace pdf_reader
