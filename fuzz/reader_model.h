#pragma once

// The key=value reader's rules read a second, deliberately plain way, and
// the checks of the reader against them, shared by the fuzz targets.

#include "core/conversions.h"
#include "params/key_value_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

[[noreturn]] inline void violated(const char* file, const char* condition, int line)
{
    std::fprintf(stderr, "%s:%d: invariant violated: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

// Not assert(): the corpus replay is built with NDEBUG and must still fail.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : violated(__FILE__, #condition, __LINE__))

// ---------------------------------------------------------------------------
// A second, deliberately plain reading of the file by the documented rules,
// written apart from the reader so that the two can be compared.

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

inline char flippedAsciiCase(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c + ('a' - 'A'));
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - ('a' - 'A'));
    return c;
}

inline bool sameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

inline bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

inline std::string withoutLeadingBlanks(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.substr(start);
}

inline std::string withoutTrailingBlanks(std::string text)
{
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
    return text;
}

inline std::string trimmed(const std::string& text) { return withoutTrailingBlanks(withoutLeadingBlanks(text)); }

struct FileModel {
    bool byteOrderMark = false;
    std::vector<std::pair<std::string, std::string>> entries; // key and value as the file has them
    // What would be the key of every line, comments and lines after the group
    // line included: the reader must find only those of real entries.
    std::vector<std::string> lineKeys;

    explicit FileModel(const std::string& bytes)
    {
        std::string text = bytes;
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            byteOrderMark = true;
            text.erase(0, 3);
        }
        std::vector<std::string> pieces(1);
        for (const char c : text) {
            if (c == '\r' || c == '\n')
                pieces.emplace_back();
            else
                pieces.back() += c;
        }
        bool inGroup = false;
        for (const std::string& piece : pieces) {
            const std::string line = withoutLeadingBlanks(piece);
            if (line.empty())
                continue;
            const std::size_t equals = line.find('=');
            const std::string key = withoutTrailingBlanks(line.substr(0, equals));
            lineKeys.push_back(key);
            if (line[0] == '[')
                inGroup = true;
            if (inGroup || line[0] == ';')
                continue;
            entries.emplace_back(key, equals == std::string::npos ? "" : withoutLeadingBlanks(line.substr(equals + 1)));
        }
    }

    // The first line with the key counts.
    std::optional<std::string> find(const std::string& keyInFile) const
    {
        for (const auto& [key, value] : entries)
            if (sameIgnoringAsciiCase(key, keyInFile))
                return value;
        return std::nullopt;
    }
};

// Blanks, vertical tabs and form feeds, a sign, decimal digits; held at the 32-bit limits.
inline std::int32_t leadingInteger(const std::string& value)
{
    std::size_t i = 0;
    while (i < value.size() && (isBlank(value[i]) || value[i] == '\v' || value[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    // Beyond 10^11 the number is past either limit, so further digits need not count.
    std::int64_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        if (magnitude < 100'000'000'000)
            magnitude = magnitude * 10 + (value[i] - '0');
    if (negative)
        return static_cast<std::int32_t>(std::max<std::int64_t>(-magnitude, std::numeric_limits<std::int32_t>::min()));
    return static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, std::numeric_limits<std::int32_t>::max()));
}

// UTF-8 to single bytes by the well-formed byte sequences of the Unicode
// standard (its table 3-7): a character up to U+00FF is that byte, any other
// "?", and every byte that begins no well-formed sequence one "?".
inline std::string singleBytesFromUtf8(const std::string& text)
{
    struct Range {
        unsigned char low, high;
    };
    struct Form {
        Range lead, second, third, fourth; // {0, 0}: the sequence is shorter
    };
    static const Form forms[] = {
        {{0xC2, 0xDF}, {0x80, 0xBF}, {0, 0}, {0, 0}},
        {{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}, {0, 0}},
        {{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}, {0, 0}},
        {{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}, {0, 0}},
        {{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}, {0, 0}},
        {{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}},
        {{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}},
        {{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}},
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (byte(0) < 0x80) {
            out += text[i++];
            continue;
        }
        std::size_t length = 0;
        for (const Form& form : forms) {
            const Range ranges[] = {form.lead, form.second, form.third, form.fourth};
            std::size_t n = 0;
            while (n < 4 && ranges[n].high != 0)
                ++n;
            bool matches = i + n <= text.size();
            for (std::size_t k = 0; matches && k < n; ++k)
                matches = byte(k) >= ranges[k].low && byte(k) <= ranges[k].high;
            if (matches) {
                length = n;
                break;
            }
        }
        if (length == 0) {
            out += '?';
            ++i;
            continue;
        }
        // Only two-byte sequences led by C2 or C3 spell U+0080 to U+00FF.
        out += length == 2 && byte(0) <= 0xC3 ? static_cast<char>(((byte(0) & 0x03) << 6) | (byte(1) & 0x3F)) : '?';
        i += length;
    }
    return out;
}

inline bool sameReal(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// ---------------------------------------------------------------------------
// The reader against the model.

struct Key {
    std::string lookup; // as the program asks, Windows-1252
    std::string inUtf8; // how a file with the byte-order mark spells it
};

inline const Key fixedKeys[] = {
    {"ProgrammName", "ProgrammName"},
    {"ProgrammVersion", "ProgrammVersion"},
    {"RZTyp", "RZTyp"},
    {"Getriebe", "Getriebe"},
    {"Messer", "Messer"},
    {"Schnittstaerke", "Schnittstaerke"},
    {"Klingenanzahl", "Klingenanzahl"},
    {"ProduktaufBand", "ProduktaufBand"},
    {"pROGRAMMnAME", "pROGRAMMnAME"},
    {"", ""},
    {"Notiz", "Notiz"},
    {"a b", "a b"},
    {"Schnittst\xE4rke", "Schnittst\xC3\xA4rke"},
    {"\x80uro", "\xE2\x82\xAC"
                "uro"},
    {"\x81", "\xC2\x81"}, // a byte Windows-1252 leaves undefined keeps its number
    {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},
};

inline void checkKey(const KeyValueReader& reader, const FileModel& model, const std::string& lookup,
                     const std::string& keyInFile)
{
    const std::optional<std::string> value = model.find(keyInFile);
    const std::string text = reader.readText(lookup, "\x01missing");
    if (!value) {
        FUZZ_CHECK(text == "\x01missing");
        FUZZ_CHECK(reader.readText(lookup, "") == "");
        FUZZ_CHECK(reader.readInteger(lookup, 123456789) == 123456789);
        FUZZ_CHECK(reader.readInteger(lookup, -42) == -42);
        FUZZ_CHECK(reader.readReal(lookup, 0.25) == 0.25);
        return;
    }
    const std::string trimmedValue = trimmed(*value);
    FUZZ_CHECK(reader.readText(lookup, "\x02other") == text);
    FUZZ_CHECK(text == (model.byteOrderMark ? singleBytesFromUtf8(trimmedValue) : trimmedValue));
    FUZZ_CHECK(text.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(text.empty() || (!isBlank(text.front()) && !isBlank(text.back())));

    const std::int32_t number = leadingInteger(*value);
    FUZZ_CHECK(reader.readInteger(lookup, 123456789) == number);
    FUZZ_CHECK(reader.readInteger(lookup, -42) == number);
    const double real = reader.readReal(lookup, 0.25);
    FUZZ_CHECK(sameReal(real, parseReal(trimmedValue)));
    FUZZ_CHECK(sameReal(reader.readReal(lookup, -0.5), real));
}
