#pragma once

#include <string>
#include <string_view>

// The code pages a parameter file's bytes meet: the single bytes of a file
// without the UTF-8 byte-order mark, and the UTF-8 of one with it.

// Characters up to U+00FF become that byte; any other character, and each
// ill-formed part (a sequence cut off at the end among them), becomes "?".
// A mark at the value's start is a character like any other.
std::string utf8ToSingleBytes(std::string_view text);

// The single bytes as Windows-1252 reads them, in UTF-8.
std::string windows1252ToUtf8(std::string_view text);
