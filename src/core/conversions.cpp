/*
 * Converts numbers to text and back, and cuts or rounds reals to integers, with fixed results for
 * input that cannot be converted instead of exceptions. Reading takes the longest valid start of a
 * text and ignores the rest. For reals, decimalPrefixLength finds that start, from_chars converts
 * it, and beyondRange settles what from_chars reports as out of range. The functions share no
 * state and do not depend on the locale.
 */
#include "core/conversions.h"

#include "core/ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Plain comparison accepts ASCII digits alone and, unlike std::isdigit, is defined for negative
// char values.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of the form: sign? (digits (. digits?)? | . digits) ((e|E) sign? digits)?
std::size_t decimalPrefixLength(const std::string& text, std::size_t start)
{
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // The point counts only with a digit on at least one side: "5." and ".5" are taken whole,
        // while "." alone leaves no digits and gives length 0.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // An exponent without digits is left out of the prefix, so "2e+" has length 1 and reads as
        // 2.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

// A number beyond the range of double reads as infinity when large and as
// zero when tiny, as C's strtod reads it; from_chars leaves both to its
// caller. The decimal exponent of the first significant digit tells them
// apart: beyond the range it is at least 308 or at most -324. Takes an
// unsigned decimal prefix.
double beyondRange(const char* first, const char* last)
{
    // Starting at -1 makes the first integer digit bring it to 0: "500" ends at 2, and "0.005"
    // drops by two zeros to -3.
    std::int64_t exponent = -1; // of the first significant digit
    bool significant = false;
    bool fraction = false;
    for (; first != last && *first != 'e' && *first != 'E'; ++first) {
        if (*first == '.') {
            fraction = true;
        } else if (!significant && *first == '0') {
            if (fraction)
                --exponent;
        } else {
            // Zeros after the first significant digit come here too, since they still raise the
            // power in a number like "100".
            significant = true;
            if (!fraction)
                ++exponent;
        }
    }
    std::int64_t written = 0; // held far beyond any reach of the digits, so it cannot wrap
    bool negative = false;
    if (first != last) {
        ++first;
        negative = *first == '-';
        if (*first == '+' || *first == '-')
            ++first;
        for (; first != last; ++first)
            written = std::min<std::int64_t>(written, 100000000000000000) * 10 + (*first - '0');
    }
    // For "1e400" this is 0 + 400, so infinity; for "1e-400" it is -400, so zero.
    const std::int64_t total = exponent + (negative ? -written : written);
    return total >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

std::string integerText(std::int64_t value) { return std::to_string(value); }

// Negative values appear modulo 2^64: -1 gives "18446744073709551615".
std::string unsignedText(std::int64_t value) { return std::to_string(static_cast<std::uint64_t>(value)); }

std::string realText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "+Infinity" : "-Infinity";
    if (value == 0.0)
        value = 0.0; // negative zero counts as zero

    // 309 integer digits + point + 10 decimals + sign fit easily.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 10);
    std::string text(buffer, result.ptr);
    // Ten decimals are always written, so the stripping stops at the point at the latest and
    // integer zeros survive: "100.0000000000" becomes "100".
    if (!text.empty() && text.back() == '0') {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string alignRight(const std::string& text, std::int64_t n, char fill)
{
    if (n < 0)
        n = 0;
    const auto length = static_cast<std::int64_t>(text.size());
    // Text that is too long keeps its left part: "12345" in 3 places gives "123".
    if (length >= n)
        return text.substr(0, static_cast<std::size_t>(n));
    return std::string(static_cast<std::size_t>(n - length), fill) + text;
}

std::string padForDisplay(const std::string& text, std::int64_t width)
{
    // The text's length is taken off the width first, so the result has width minus length
    // characters: "100" at width 11 gives five spaces and the digits.
    return alignRight(text, width - static_cast<std::int64_t>(text.size()), ' ');
}

std::string trimSpaces(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Accepts blanks, a sign, then "$" for hexadecimal or "%" for binary, so "-$1F" is -31. Text
// without a digit gives 0.
std::int64_t parseInteger(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    } else if (i < text.size() && text[i] == '+') {
        ++i;
    }
    std::uint64_t base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        std::uint64_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint64_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint64_t>(c - 'A' + 10);
        else
            break;
        // A digit too large for the base ends the number like any other character: "12a" is 12,
        // and "%102" is 2.
        if (digit >= base)
            break;
        value = value * base + digit; // unsigned: wraps modulo 2^64
    }
    // Negating while unsigned avoids signed overflow, so the text of the smallest 64-bit value is
    // read correctly.
    if (negative)
        value = 0 - value;
    return static_cast<std::int64_t>(value);
}

double parseReal(const std::string& text)
{
    if (text.empty())
        return 0.0;
    // The three words must be the whole text and are compared before blanks are skipped; with a
    // leading blank they find no digits below and give 0.
    if (equalsIgnoringAsciiCase(text, "+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (equalsIgnoringAsciiCase(text, "-Infinity"))
        return -std::numeric_limits<double>::infinity();
    if (equalsIgnoringAsciiCase(text, "NaN"))
        return std::numeric_limits<double>::quiet_NaN();

    std::size_t start = 0;
    while (start < text.size()
           && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n' || text[start] == '\r'
               || text[start] == '\v' || text[start] == '\f'))
        ++start;
    const std::size_t length = decimalPrefixLength(text, start);
    if (length == 0)
        return 0.0;
    // Only the prefix is converted, so no reader's own extras (hex, "inf",
    // "nan(...)") can apply; from_chars takes no plus sign and no locale.
    const char* first = text.data() + start;
    const char* const last = first + length;
    // The sign is put back only at the end, so it also applies to a result of beyondRange:
    // "-1e400" becomes negative infinity.
    const bool negative = *first == '-';
    if (*first == '+' || *first == '-')
        ++first;
    double value = 0.0;
    // On this error from_chars leaves value untouched, so without the second step both huge and
    // tiny numbers would read as 0.
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range)
        value = beyondRange(first, last);
    return negative ? -value : value;
}

float parseRealSingle(const std::string& text) { return static_cast<float>(parseReal(text)); }

std::int32_t truncateToInteger(double value)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    // Must precede the cast, which is undefined for values outside the 64-bit range. What passes
    // keeps only its low 32 bits: 4294967301.7 is cut to 4294967301 and returns 5.
    if (std::isnan(value) || value >= limit || value <= -limit)
        return 0;
    return lowBits32(static_cast<std::int64_t>(value)); // cuts toward zero
}

std::int32_t lowBits32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

float roundDown(float value) { return std::floor(value); }

std::int64_t roundHalfEven(double value, IntegerWidth width)
{
    // Failure returns the smallest value of the chosen width, which a caller cannot tell from a
    // genuine result of that value.
    const std::int64_t failed = width == IntegerWidth::bits32 ? std::numeric_limits<std::int32_t>::min()
                                                              : std::numeric_limits<std::int64_t>::min();
    if (!std::isfinite(value))
        return failed;
    double rounded = std::floor(value);
    const double fraction = value - rounded; // exact for every double
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Since floor goes down,
    // -2.5 starts from the odd -3 and moves up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (width == IntegerWidth::bits32) {
        // Tested after rounding, so 2147483647.4 still fits while 2147483647.5 rounds up to
        // 2147483648 and fails. The 64-bit test uses >= because 2^63 - 1 has no exact double.
        if (rounded < -2147483648.0 || rounded > 2147483647.0)
            return failed;
    } else if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) {
        return failed;
    }
    return static_cast<std::int64_t>(rounded);
}
