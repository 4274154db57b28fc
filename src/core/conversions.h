#pragma once

#include <cstdint>
#include <string>

// Conversions between numbers and the texts that are shown, saved and printed.
// None depends on the process locale: the point is always the decimal separator.

std::string integerText(std::int64_t value);

// The digits of the value read as unsigned 64 bits: -5 gives 18446744073709551611.
std::string unsignedText(std::int64_t value);

// "%.10f" with trailing zeros and then a trailing point removed;
// "+Infinity", "-Infinity" and "NaN" for the special values.
std::string realText(double value);

// Exactly n characters: the text cut on the right, or fill characters in front.
std::string alignRight(const std::string& text, std::int64_t n, char fill);

// The result is W - L characters long (not W) for a text of length L.
std::string padForDisplay(const std::string& text, std::int64_t width);

// Removes spaces (only code 32) at both ends.
std::string trimSpaces(const std::string& text);

// Leading blanks/tabs, a sign, then "$" hex, "%" binary or decimal digits;
// wraps modulo 2^64; stops at the first non-digit.
std::int64_t parseInteger(const std::string& text);

// The longest decimal prefix (after leading white space), or the whole text
// "+Infinity", "-Infinity", "NaN" in any letter case; 0 when there is none.
double parseReal(const std::string& text);

float parseRealSingle(const std::string& text);

// The low 32 bits of the two's complement value, as a 32-bit store keeps them.
std::int32_t lowBits32(std::int64_t value);

// Cut toward zero in 64 bits, low 32 bits kept; 0 for NaN, infinities and |x| >= 2^63.
std::int32_t truncateToInteger(double value);

float roundDown(float value);

enum class IntegerWidth { bits32, bits64 };

// Halves to even; the most negative integer of the width for NaN, infinities
// and results outside the width.
std::int64_t roundHalfEven(double value, IntegerWidth width);
