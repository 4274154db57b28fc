/*
 * Pins down how numbers become text, how text becomes numbers and how reals become integers, with
 * the edge cases that callers can meet. Most tests run a table of inputs and expected results
 * through one function, and the failure message names the row. Outside Windows, parseReal is also
 * compared bit for bit with the C library over large sets of texts. The process locale is the one
 * state the tests share: one of them changes it and puts it back, because the comparison with
 * printf needs the C locale.
 */
#include "core/conversions.h"

#include "decimal_texts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#ifndef _WIN32
#include <locale.h>
#endif

namespace {

const double inf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so it stands in the tables only as an input; results that
// must be NaN are checked with std::isnan.
const double nan = std::numeric_limits<double>::quiet_NaN();

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// The smallest 64-bit value is the row to watch: it has no positive counterpart, so code that
// negates first and then writes digits would overflow on it.
TEST(IntegerTextTest, WritesPlainDecimalDigits)
{
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {34, "34"},
        {-1, "-1"},
        {-7, "-7"},
        {100, "100"},
        {-2147483648LL, "-2147483648"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(integerText(c.value), c.text) << c.value;
}

// A negative value reads as itself plus 2^64: -5 becomes 18446744073709551616 - 5 =
// 18446744073709551611.
TEST(UnsignedTextTest, ReadsTheBitsAsUnsigned)
{
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {5, "5"},
        {-5, "18446744073709551611"},
        {-1, "18446744073709551615"},
        {std::numeric_limits<std::int64_t>::min(), "9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unsignedText(c.value), c.text) << c.value;
}

// The value is rounded to ten decimals, then loses its trailing zeros and a point left at the end.
// Stripping must stop at the point, or 10 would shrink to 1. A negative zero is written "0", but a
// negative value that merely rounds to zero keeps its sign and gives "-0".
TEST(RealTextTest, TenDecimalsWithoutTrailingZeros)
{
    const struct {
        const char* name;
        double value;
        const char* text;
    } cases[] = {
        {"whole", 5.0, "5"},
        {"one decimal", 5.3, "5.3"},
        {"upper limit", 148.0, "148"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"four decimals", 1234.5678, "1234.5678"},
        {"two thirds rounded", 2.0 / 3.0, "0.6666666667"},
        {"tiny positive", 0.00000000001, "0"},
        {"tiny negative keeps sign", -0.00000000001, "-0"},
        {"four", 4.0, "4"},
        {"four and a half", 4.5, "4.5"},
        {"twenty", 20.0, "20"},
        {"sum of tenths", 0.1 + 0.2, "0.3"},
        {"negative", -2.5, "-2.5"},
        {"ten is not stripped to one", 10.0, "10"},
        {"hundred", 100.0, "100"},
        {"large", 1e20, "100000000000000000000"},
        {"ends in nine", 0.1234567891, "0.1234567891"},
        {"rounds up to whole", 0.99999999999, "1"},
        {"positive infinity", inf, "+Infinity"},
        {"negative infinity", -inf, "-Infinity"},
        {"not a number", nan, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(realText(c.value), c.text) << c.name;
}

// The decimals must be those of "%.10f" in the C locale, ties included
// (1/2048 has exactly eleven decimals and ends in 5).
TEST(RealTextTest, AgreesWithPrintfInTheCLocale)
{
    // 3/2048 = 0.00146484375 is a tie like 1/2048, but with an odd digit before the 5. Ties to
    // even therefore send the two in opposite directions, to 0.0014648438 and 0.0004882812, and
    // rounding all ties one way would fail on one of them.
    const double values[] = {1.0 / 2048,        3.0 / 2048, 0.00048828125,     1.5e-10, 2.5e-10,
                             123456.7890123456, 147.9,      5.300000190734863, 1e-5,    7.0 / 1024};
    for (double value : values) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%.10f", value); // the test process keeps the C locale
        std::string expected = buffer;
        // Ten decimals guarantee a point, so the loop stops there at the latest and leaves zeros
        // of the whole part alone.
        while (expected.back() == '0')
            expected.pop_back();
        if (expected.back() == '.')
            expected.pop_back();
        EXPECT_EQ(realText(value), expected) << value;
    }
}

// The result is exactly n characters long, or empty when n is zero or negative. A short text is
// filled on the left; a long one keeps its first characters, so "12345" cut to 3 gives "123", not
// "345".
TEST(AlignRightTest, CutsOrFills)
{
    const struct {
        const char* text;
        std::int64_t n;
        char fill;
        std::string result;
    } cases[] = {
        {"34", 9, ' ', spaces(7) + "34"},
        {"34", 2, ' ', "34"},
        {"12345", 3, ' ', "123"},
        {"abc", 0, ' ', ""},
        {"abc", -4, ' ', ""},
        {"7", 4, '0', "0007"},
        {"", 3, '*', "***"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(alignRight(c.text, c.n, c.fill), c.result) << c.text << " " << c.n;
}

// The result equals alignRight with blanks and n = width - length, so the text's own length counts
// twice. In width 11, "75" gets 11 - 2 = 9 characters, seven of them blanks. Six digits get only 5
// characters and lose the last digit, and from eleven characters on nothing is left. In width 13
// the longest text that survives whole has six characters.
TEST(PadForDisplayTest, ResultIsWidthMinusLengthLong)
{
    const struct {
        const char* text;
        std::int64_t width;
        std::string result;
    } cases[] = {
        {"7", 11, spaces(9) + "7"},       {"75", 11, spaces(7) + "75"},     {"100", 11, spaces(5) + "100"},
        {"1234", 11, spaces(3) + "1234"}, {"#####", 11, " #####"},          {"123456", 11, "12345"},
        {"1234567890", 11, "1"},          {"12345678901", 11, ""},          {"123456789012", 11, ""},
        {"1", 13, spaces(11) + "1"},      {"1418", 13, spaces(5) + "1418"}, {"20856", 13, spaces(3) + "20856"},
        {"123456", 13, " 123456"},        {"5214000", 13, "521400"},        {"", 11, spaces(11)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(padForDisplay(c.text, c.width), c.result) << c.text << " " << c.width;
}

// Only the blank counts as a space: a leading tab stays, and would also shield blanks behind it.
TEST(TrimSpacesTest, RemovesOnlySpacesAtTheEnds)
{
    const struct {
        std::string text;
        std::string result;
    } cases[] = {
        {spaces(7) + "34", "34"}, {"  a b  ", "a b"}, {"\t34 ", "\t34"}, {spaces(5), ""}, {"", ""}, {"#####", "#####"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimSpaces(c.text), c.result) << "[" << c.text << "]";
}

// Leading blanks and tabs are skipped, then one sign may follow, then "$" for hexadecimal or "%"
// for binary. Reading stops at the first character that is no digit of that base, so "%102" gives
// binary 10 = 2, and a text without a usable digit gives 0. Too large a number wraps modulo 2^64:
// 18446744073709551621 is 2^64 + 5 and gives 5.
TEST(ParseIntegerTest, FollowsTheDigitRules)
{
    const struct {
        std::string text;
        std::int64_t value;
    } cases[] = {
        {"  42", 42},
        {"42 kg", 42},
        {"x42", 0},
        {"", 0},
        {"-7", -7},
        {"- 7", 0},
        {"+7", 7},
        {"+-7", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"$1G", 1},
        {"%101", 5},
        {"%102", 2},
        {"-$10", -16},
        {"1.9", 1},
        {"\t 12", 12},
        {spaces(7) + "75", 75},
        {"4294967311", 4294967311LL},
        {"18446744073709551615", -1},
        {"18446744073709551621", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.value) << "[" << c.text << "]";
}

TEST(ParseIntegerTest, LowThirtyTwoBitsAreKeptByCallers)
{
    // 4294967311 is 2^32 + 15, so the low half is 15. The step through uint32_t cuts modulo 2^32
    // by definition; a direct conversion to a signed type that cannot hold the value was left to
    // the implementation before C++20.
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(parseInteger("4294967311"))), 15);
}

// An exponent counts only if digits follow it, so "2e+" falls back to 2. Hexadecimal is not read:
// "0x1A" stops after the 0. A comma ends the number, too large a value becomes infinity and too
// small a one zero.
TEST(ParseRealTest, ReadsTheLongestDecimalPrefix)
{
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"5.3", 5.3},    {"5", 5.0},     {"  4.5xyz", 4.5}, {"1,5", 1.0},    {"abc", 0.0}, {"", 0.0},
        {"5.3 mm", 5.3}, {"5.3.4", 5.3}, {"-2.5", -2.5},    {"+2.5", 2.5},   {".5", 0.5},  {"5.", 5.0},
        {"1e3", 1000.0}, {"1E-2", 0.01}, {"2e", 2.0},       {"2e+", 2.0},    {"2ex", 2.0}, {"\t\n 7", 7.0},
        {"0x1A", 0.0},   {"1e400", inf}, {"-1e400", -inf},  {"1e-400", 0.0}, {"- 5", 0.0}, {"147.9", 147.9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseReal(c.text), c.value) << "[" << c.text << "]";
}

// These words follow stricter rules than numbers: nothing may stand before or after them, not even
// the blank that a number may have in front, and infinity needs its sign. Upper and lower case are
// alike.
TEST(ParseRealTest, SpecialWordsOnlyAsTheWholeText)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"+Infinity", inf},  {"+infinity", inf},  {"-INFINITY", -inf}, {"Infinity", 0.0}, {"inf", 0.0},
        {"+Infinityx", 0.0}, {" +Infinity", 0.0}, {"infinity5", 0.0},  {"nan(123)", 0.0}, {"NaNx", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseReal(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isnan(parseReal("NaN")));
    EXPECT_TRUE(std::isnan(parseReal("nan")));
}

TEST(ParseRealTest, IgnoresTheProcessLocale)
{
    // Passing nullptr only asks for the current locale and changes nothing.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    // Any installed locale with a decimal comma will do; without one the test still checks "C".
    for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "C"}) {
        // A locale that is not installed gives nullptr and leaves the current one in force.
        if (std::setlocale(LC_NUMERIC, name) == nullptr)
            continue;
        EXPECT_EQ(parseReal("5.3"), 5.3) << name;
        EXPECT_EQ(realText(5.3), "5.3") << name;
    }
    // The EXPECT checks above do not leave the function, so a failure still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

#ifndef _WIN32
// The conversion as the C library does it, in a C locale of its own: numbers
// were once read this way, so every decimal text must still give these bits.
double cLibraryReading(const std::string& text)
{
    // Static, so the locale is created once for the many thousand calls. strtod_l takes it as an
    // argument and does not look at the process locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// Bits tell -0.0 from 0.0, which == calls equal.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void expectSameAsCLibrary(const std::vector<std::string>& texts)
{
    int mismatches = 0;
    for (const std::string& text : texts) {
        const double expected = cLibraryReading(text);
        const double got = parseReal(text);
        // The count goes up only when the bits differ, and it goes on after the tenth message, so
        // the total stays right without flooding the log.
        if (bitsOf(got) != bitsOf(expected) && ++mismatches <= 10)
            ADD_FAILURE() << "[" << text << "] gives " << got << ", the C library " << expected;
    }
    EXPECT_EQ(mismatches, 0) << "of " << texts.size();
}

TEST(ParseRealTest, AgreesWithTheCLibraryOnTrickyTexts) { expectSameAsCLibrary(trickyDecimalTexts()); }

TEST(ParseRealTest, AgreesWithTheCLibraryHalfwayBetweenDoubles) { expectSameAsCLibrary(halfwayTexts(15, 20000)); }

TEST(ParseRealTest, AgreesWithTheCLibraryOnGeneratedTexts)
{
    expectSameAsCLibrary(generatedDecimalTexts(1504, 200000));
}
#endif

// Widening a float to double is exact, so the first check shows the single precision value itself.
// 1e39 fits a double but is beyond the largest float, about 3.4e38, and becomes infinite.
TEST(ParseRealSingleTest, RoundsToSinglePrecision)
{
    EXPECT_EQ(static_cast<double>(parseRealSingle("5.3")), 5.30000019073486328125);
    EXPECT_EQ(truncateToInteger(parseRealSingle("147.9")), 147);
    EXPECT_EQ(truncateToInteger(parseRealSingle("148")), 148);
    EXPECT_TRUE(std::isinf(parseRealSingle("+Infinity")));
    EXPECT_TRUE(std::isnan(parseRealSingle("NaN")));
    EXPECT_TRUE(std::isinf(parseRealSingle("1e39")));
}

// The fraction is dropped, then the low 32 bits of the 64-bit integer are read as signed:
// 3000000000 - 4294967296 = -1294967296, and 4294967311.5 leaves 15. Values outside 64 bits,
// infinities and NaN give 0. A plain cast of such values to int32_t would be undefined behaviour.
TEST(TruncateToIntegerTest, CutsTowardZeroKeepingLow32Bits)
{
    const struct {
        double value;
        std::int32_t result;
    } cases[] = {
        {5.9, 5},
        {-5.9, -5},
        {148.0, 148},
        {0.7, 0},
        {3000000000.0, -1294967296},
        {4294967311.5, 15},
        {9223372036854775808.0, 0},
        {-9223372036854775808.0, 0},
        {9223372036854774784.0, -1024}, // 2^63 - 1024
        {inf, 0},
        {-inf, 0},
        {nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncateToInteger(c.value), c.result) << c.value;
}

// Negative values tell the floor from truncation: -0.5 goes down to -1, where cutting the fraction
// would give zero.
TEST(RoundDownTest, IsTheFloor)
{
    const struct {
        float value;
        float result;
    } cases[] = {
        {1418.208f, 1418.0f}, {-0.5f, -1.0f}, {2607.0f, 2607.0f}, {0.0f, 0.0f}, {-3.0f, -3.0f}, {0.99f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundDown(c.value), c.result) << c.value;
}

TEST(RoundHalfEvenTest, RoundsHalvesToEven)
{
    // Held in 64 bits because roundHalfEven's result is compared as such: a failed 32-bit rounding
    // gives -2147483648, not 2147483648.
    const std::int64_t min32 = std::numeric_limits<std::int32_t>::min();
    const std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
    // Whatever does not fit the chosen width gives that width's minimum, which is also the proper
    // result for the minimum itself. The range is judged after rounding: 2147483647.4 still fits,
    // but 2147483647.5 rounds to the even 2147483648 and does not. With bits64 that same number is
    // an ordinary result.
    const struct {
        double value;
        IntegerWidth width;
        std::int64_t result;
    } cases[] = {
        {2.5, IntegerWidth::bits32, 2},
        {3.5, IntegerWidth::bits32, 4},
        {-2.5, IntegerWidth::bits32, -2},
        {-3.5, IntegerWidth::bits32, -4},
        {0.5, IntegerWidth::bits32, 0},
        {33.78, IntegerWidth::bits32, 34},
        {14.86, IntegerWidth::bits32, 15},
        {2.4999999999999996, IntegerWidth::bits32, 2},
        {2147483647.4, IntegerWidth::bits32, 2147483647},
        {2147483647.5, IntegerWidth::bits32, min32},
        {2147483648.0, IntegerWidth::bits32, min32},
        {-2147483648.0, IntegerWidth::bits32, min32},
        {-2147483649.0, IntegerWidth::bits32, min32},
        {inf, IntegerWidth::bits32, min32},
        {nan, IntegerWidth::bits32, min32},
        {2147483648.0, IntegerWidth::bits64, 2147483648LL},
        {1.8446744073709552e19, IntegerWidth::bits64, min64},
        {9223372036854775808.0, IntegerWidth::bits64, min64},
        {-9223372036854775808.0, IntegerWidth::bits64, min64},
        {9223372036854774784.0, IntegerWidth::bits64, 9223372036854774784LL},
        {-inf, IntegerWidth::bits64, min64},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value, c.width), c.result) << c.value;
}

} // namespace
