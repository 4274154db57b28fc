/*
 * Builds decimal texts for comparing number readers: a fixed list of awkward cases, texts crowded
 * around the points where rounding between two doubles flips, and random ones. The two seeded
 * functions each make their own generator from the seed, so they share no state and can be called
 * in any order. Within one build, the same seed and count give the same texts again, which lets a
 * failing text be reproduced. Texts are only produced here; no expected value goes with them.
 */
#include "decimal_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

std::vector<std::string> trickyDecimalTexts()
{
    // 1 followed by 400 zeros is 1e400, too large for a double on its own, yet with "e-700"
    // appended it is 1e-300. A reader must therefore weigh digits and exponent together before
    // deciding on overflow.
    const std::string longOne = "1" + std::string(400, '0');
    // This is 1e-401, far less than half the smallest subnormal double, so it rounds to zero
    // although a nonzero digit is present.
    const std::string tinyOne = "0." + std::string(400, '0') + "1";
    // Less than 1 by only 1e-800, so the nearest double is 1.
    const std::string manyNines = "0." + std::string(800, '9');
    return {
        // Signs, points and spaces.
        "+.5",
        "-.5",
        ".5",
        "5.",
        "-5.",
        "+0",
        "-0",
        "-0.0e0",
        "-.0",
        "0000.0000",
        " \t\n\v\f\r7.25",
        "  -3e2 ",
        "+1e+1",
        "12.e3",
        "1E5",
        "1e5x",
        "5.3 mm",
        "1,5",
        "5.3.4",
        "2e+",
        "2e-",
        "2ex",
        "3e+-2",
        ".e3",
        "-",
        "+",
        ".",
        "e5",
        "",
        " ",
        "--1",
        "+-1",
        // The ends of the range and beyond.
        "1e308",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "-1.8e308",
        "1e309",
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "-2.4703282292062328e-324",
        "1e-320",
        "-1e-320",
        "1e-400",
        "-1e-400",
        "1e400",
        "-1e400",
        "1e99999999999999999999",
        "-1e99999999999999999999",
        "1e-99999999999999999999",
        "-1e-99999999999999999999",
        "0e99999999999999999999",
        "0.0e-99999999999999999999",
        "1e0000000000000000000000000308",
        "1e-00000000000000000000000000324",
        "0.0001e312",
        "10000e-328",
        // Halfway and many digits.
        "9007199254740993",
        "9007199254740993.00000000000000000000000000001",
        "9007199254740992.9999999999999999999",
        "123456789012345678901234567890",
        "0.1",
        "0.2",
        "0.3",
        "147.9",
        "5.95",
        "2.5e-1",
        "4.4501477170144022721148195934182639518696390927032912960468522194496444440421538910330590478162701758282983178260792422137401728773891892910553144148156412434867599762821265346585071045737627442980259622449029037796981144446145705102663115100318287949527959668236039986479250965780342141637013812613333119898765515451440315261253813266652951306000184917766328660755595837392240989947807556594098101021612198814605258742579179000071675999344145086087205681577915435923018910334964869420614052182892431445797605163650903606514140377217442262561590244668525767372446430075513332450079650686719491377688478005309963967709758965844137894433796621993967316936280457084866613206797017728916080020698679408551343728867675409720757232455434770912461317493580281734466552734375e-308",
        longOne,
        "-" + longOne,
        tinyOne,
        manyNines,
        manyNines + "e-300",
        longOne + "e-700",
    };
}

// Adds five texts for each value drawn and one more at the end. A draw of the largest double is
// skipped, so the size can fall short of 5 * count + 1.
std::vector<std::string> halfwayTexts(std::uint64_t seed, int count)
{
    std::mt19937_64 random(seed);
    std::vector<std::string> texts;
    // The longest text is a digit, the point, 780 decimals and an exponent such as "e-324", 787
    // characters and the terminator.
    char buffer[1200];
    for (int i = 0; i < count; ++i) {
        // Every exponent alike, subnormal numbers included; the largest
        // double's upper neighbour is infinity, its halfway point comes last.
        const std::uint64_t bits = (random() % 2047) << 52 | (random() & 0xFFFFFFFFFFFFFu);
        // The exponent field runs from 0 to 2046 and the sign bit stays clear, so the value is
        // finite and not negative; 2047 would mean infinity or NaN.
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (value == std::numeric_limits<double>::max())
            continue;
        // Converting before adding matters: in double the sum would be rounded to 53 bits and the
        // halfway point lost. The long double also has the exponent range for half of the smallest
        // subnormal.
        const long double halfway = (static_cast<long double>(value)
                                     + std::nextafter(value, std::numeric_limits<double>::infinity()))
                                    / 2;
        std::snprintf(buffer, sizeof buffer, "%.780Le", halfway); // exact: 64 bits hold the halfway point
        const std::string exact = buffer;
        // The position of the exponent splits the text, so digits can be changed while the power
        // of ten stays as printed.
        const std::size_t e = exact.find('e');
        // The expansion ends in zeros; a 1 after its last digit lies just
        // above, the digits cut short lie just below.
        const std::size_t last = exact.find_last_not_of('0', e - 1);
        // For the halfway point 9007199254740993 the digits end in ...993, and the second text
        // becomes 9.0071992547409931e+15, which is 9007199254740993.1. The third is cut, not
        // rounded, so it can't rise above the halfway point; where only zeros are cut it stays
        // equal to it.
        texts.push_back(exact);
        texts.push_back(exact.substr(0, last + 1) + "1" + exact.substr(e));
        texts.push_back(exact.substr(0, std::min<std::size_t>(e, 40)) + exact.substr(e));
        // Seventeen significant digits identify a double, so this text and the next must read back
        // as the value itself. "%.17g" drops trailing zeros and leaves out the exponent for
        // moderate sizes, which gives the same number another shape.
        std::snprintf(buffer, sizeof buffer, "%.16e", value);
        texts.push_back(buffer);
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        texts.push_back(buffer);
    }
    // The largest double is 2^1024 - 2^971, so adding 2^970 lands halfway to 2^1024. The tie goes
    // to even, which here means infinity.
    std::snprintf(buffer, sizeof buffer, "%.780Le",
                  static_cast<long double>(std::numeric_limits<double>::max()) + std::ldexp(1.0L, 970));
    texts.push_back(buffer); // the first text that overflows
    return texts;
}

// Assembles each text from left to right: blanks, sign, whole digits, fraction, exponent, ending.
// Adding or removing a draw shifts the random sequence and so changes the texts that follow for a
// given seed.
std::vector<std::string> generatedDecimalTexts(std::uint64_t seed, int count)
{
    std::mt19937_64 random(seed);
    const auto below = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
    // About one run in four has its first half set to zeros: with length 5, two zeros and then
    // three random digits. Length 0 gives an empty string.
    const auto digitsOf = [&](unsigned length) {
        std::string digits;
        const bool leadingZeros = below(4) == 0;
        for (unsigned k = 0; k < length; ++k)
            digits += leadingZeros && k < length / 2 ? '0' : static_cast<char>('0' + below(10));
        return digits;
    };
    // The empty ending is listed three times to make it likelier, 3 in 11. "e", "e+" and "E-x"
    // start an exponent without digits, so a reader has to step back to the end of the number.
    const char* const endings[] = {"", "", "", " mm", "x", ",5", ".3", "e", "e+", "E-x", "%"};
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string text = std::string(below(8) == 0 ? 1 + below(3) : 0, " \t\n"[below(3)]);
        text += below(3) == 0 ? "-" : below(5) == 0 ? "+" : "";
        // Up to 25 digits mostly, sometimes enough to need the long way.
        const unsigned whole = below(10) == 0 ? below(800) : below(26);
        const unsigned fraction = below(10) == 0 ? below(800) : below(26);
        // The whole part may be empty, as may the fraction, so shapes such as ".25", "12." and a
        // lone "." occur, and some texts hold no number at all.
        text += digitsOf(whole);
        if (below(3) != 0)
            text += "." + digitsOf(fraction);
        if (below(2) == 0) {
            text += "eE"[below(2)];
            text += below(2) == 0 ? "-" : below(3) == 0 ? "+" : "";
            // Mostly 0 to 399, which reaches past both ends of the double range; one in twenty
            // goes up to 99999. Zeros put in front lengthen the exponent without changing it.
            const unsigned exponent = below(20) == 0 ? below(100000) : below(400);
            text += std::string(below(5) == 0 ? below(30) : 0, '0') + std::to_string(exponent);
        }
        text += endings[below(sizeof endings / sizeof endings[0])];
        texts.push_back(text);
    }
    return texts;
}
