/*
 * Converts single characters both ways through one table for 0x80 to 0x9F, all other bytes keeping
 * their number, and builds UTF-8 from the first direction.
 */
#include "core/windows_1252.h"

#include <array>

namespace {

// A table of our own keeps the ICU converters out of the program's start-up.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? upperControlRange[byte - 0x80u] : byte;
}

char unicodeToWindows1252(char32_t code)
{
    // Codes 0x80 to 0x9F are left to the table search: 0x81 is found there, while 0x80 is not and
    // gives '?'.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < upperControlRange.size(); ++i) {
        if (upperControlRange[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::string windows1252ToUtf8(std::string_view text)
{
    std::string utf8;
    // A lower bound only: bytes from 0x80 up take two or three.
    utf8.reserve(text.size());
    for (const char c : text) {
        const char32_t code = windows1252ToUnicode(static_cast<unsigned char>(c));
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes are enough, as no table entry exceeds 0xFFFF: byte 0x80 becomes 0x20AC
            // and then E2 82 AC.
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}
