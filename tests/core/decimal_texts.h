#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Texts a reader of decimal numbers gets wrong, if it gets any wrong. None
// holds hex, a word such as "inf", or anything after the number that could
// extend it, so every C library reads each as far as parseReal does.

// Signs, points, spaces, the ends of the range and beyond, many digits.
std::vector<std::string> trickyDecimalTexts();

// Exact decimal expansions of the points halfway between neighbouring
// doubles of every exponent, and texts just above and below them. Exact only
// with a C library that prints long double exactly (glibc).
std::vector<std::string> halfwayTexts(std::uint64_t seed, int count);

// Decimal texts of every shape, with digits and exponents of any length,
// blanks in front and other text after.
std::vector<std::string> generatedDecimalTexts(std::uint64_t seed, int count);
