#pragma once

#include <string>
#include <string_view>

// The program's texts are Windows-1252. It equals Latin-1 but for the bytes
// 0x80 to 0x9F; the five of them it leaves unassigned stand for the control
// characters of the same number, as Windows reads them.
char32_t windows1252ToUnicode(unsigned char byte);

// The byte for a character, '?' for one that Windows-1252 cannot spell.
char unicodeToWindows1252(char32_t code);

std::string windows1252ToUtf8(std::string_view text);
