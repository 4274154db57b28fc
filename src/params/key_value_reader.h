#pragma once

// readFileStart, which reads as open does.
#include "platform/file_reading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QString;

// What a file that holds UTF-8 may begin with, and parameter files written
// elsewhere sometimes do.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Reads key=value text files as hand-edited parameter files must be accepted:
// any line breaks, a UTF-8 byte-order mark, blanks around "=", comment lines
// and keys in any letter case. Keys after the first group line are never
// found. The reader works on a copy of the content and never writes the file.
class KeyValueReader {
public:
    // Closes first. A file that cannot be read leaves the reader empty, and
    // every read then gives its default: anything but a regular file, a file
    // over the size limit, and a file that would block the reading.
    // The keys to be read are found together in one pass over the content;
    // any other key costs a pass of its own.
    void open(const QString& path, const std::vector<std::string>& keys = {});
    // The same for a file's content already in memory, within the same limit.
    void read(std::string bytes, const std::vector<std::string>& keys = {});
    void close();

    // Keys and texts are 8-bit, as a file without the mark holds them; the
    // program's own keys and the texts it compares are ASCII, the same bytes
    // as in its UTF-8 texts.
    // Found: the value without blanks at either end, from UTF-8 to single
    // bytes when the file had the byte-order mark. Missing: the default.
    std::string readText(const std::string& key, const std::string& defaultValue) const;
    // Found: the leading decimal number, 0 when there is none (not the
    // default); values beyond 32 bits saturate.
    std::int32_t readInteger(const std::string& key, std::int32_t defaultValue) const;
    // Found: as parseReal, so "5,5" gives 5 and text gives 0 (not the default).
    double readReal(const std::string& key, double defaultValue) const;

    // Far beyond any parameter file; bounds the memory an arbitrary file can take.
    static constexpr std::size_t maxContentBytes = 16 * 1024 * 1024;

private:
    // The raw value of the first key line that matches.
    std::optional<std::string_view> find(const std::string& key) const;

    bool utf8 = false;
    // The keys given to open and their raw values, found in one pass.
    std::vector<std::string> indexedKeys;
    std::vector<std::optional<std::string_view>> indexedValues;
    // The file's text after any byte-order mark, kept once: lines are found
    // by scanning it, so a file of many short lines costs no more than its size.
    std::string content;
};
