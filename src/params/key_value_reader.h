#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads key=value text files as hand-edited parameter files must be accepted:
// any line breaks, a UTF-8 byte-order mark, blanks around "=", comment lines
// and keys in any letter case. Keys after the first group line are never
// found. The reader works on a copy of the content and never writes the file.
class KeyValueReader {
public:
    // Closes first. A file that cannot be read leaves the reader empty, and
    // every read then gives its default.
    void open(const std::string& path);
    void close();

    // Found: the value without blanks at either end, from UTF-8 to single
    // bytes when the file had the byte-order mark. Missing: the default.
    std::string readText(const std::string& key, const std::string& defaultValue) const;
    // Found: the leading decimal number, 0 when there is none (not the
    // default); values beyond 32 bits saturate.
    std::int32_t readInteger(const std::string& key, std::int32_t defaultValue) const;
    // Found: as parseReal, so "5,5" gives 5 and text gives 0 (not the default).
    double readReal(const std::string& key, double defaultValue) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };

    const Entry* find(const std::string& key) const;

    bool utf8 = false;
    std::vector<Entry> entries;
};
