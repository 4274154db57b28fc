/*
 * Holds one key=value text in memory and answers typed reads from it. Loading strips the mark,
 * then looks up the announced keys in one scan; the typed reads all go through find, which uses
 * that result or scans again. The values found are views into content, so they hold only while
 * content stays unchanged, until the next open, read or close.
 */
#include "params/key_value_reader.h"

#include "core/conversions.h"
#include "params/code_page.h"
#include "params/key_lines.h"
#include "platform/file_reading.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

using keyLines::findKeys;
using keyLines::isBlank;
using keyLines::trimBlanks;

void KeyValueReader::open(const QString& path, const std::vector<std::string>& keys)
{
    close();
    std::optional<std::string> bytes = readRegularFile(path, maxContentBytes);
    if (bytes)
        read(std::move(*bytes), keys);
}

void KeyValueReader::read(std::string bytes, const std::vector<std::string>& keys)
{
    close();
    if (bytes.size() > maxContentBytes)
        return;
    // Content must reach its final place and lose its mark before findKeys runs, because moving or
    // erasing bytes afterwards would leave the views pointing at wrong text.
    content = std::move(bytes);
    if (std::string_view(content).substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark) {
        utf8 = true;
        content.erase(0, utf8ByteOrderMark.size());
    }
    indexedKeys = keys;
    std::vector<std::string> wanted;
    // Keys are compared byte by byte, so they must be in the content's own encoding.
    for (const std::string& key : keys)
        wanted.push_back(utf8 ? windows1252ToUtf8(key) : key);
    indexedValues = findKeys(content, wanted);
}

void KeyValueReader::close()
{
    utf8 = false;
    content.clear();
    content.shrink_to_fit();
    indexedKeys.clear();
    indexedValues.clear();
}

std::optional<std::string_view> KeyValueReader::find(const std::string& key) const
{
    const auto indexed = std::find(indexedKeys.cbegin(), indexedKeys.cend(), key);
    // An announced key without a line gives nullopt here, with no second scan.
    if (indexed != indexedKeys.cend())
        return indexedValues[static_cast<std::size_t>(indexed - indexedKeys.cbegin())];
    return findKeys(content, {utf8 ? windows1252ToUtf8(key) : key}).front();
}

std::string KeyValueReader::readText(const std::string& key, const std::string& defaultValue) const
{
    const std::optional<std::string_view> found = find(key);
    if (!found)
        return defaultValue;
    const std::string_view value = trimBlanks(*found);
    return utf8 ? utf8ToSingleBytes(value) : std::string(value);
}

std::int32_t KeyValueReader::readInteger(const std::string& key, std::int32_t defaultValue) const
{
    const std::optional<std::string_view> found = find(key);
    if (!found)
        return defaultValue;
    const std::string_view value = *found;
    std::size_t i = 0;
    while (i < value.size() && (isBlank(value[i]) || value[i] == '\v' || value[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    // Counted in 64 bits and held at the 32-bit limits, so a huge number
    // stays huge instead of wrapping into the valid range.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    // Stops at the first non-digit, so "12mm" gives 12. "4294967297" is held at 2147483648 and
    // returned as 2147483647; with a minus sign it gives -2147483648, which is why the limit lies
    // one above the positive maximum.
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (value[i] - '0'), limit);
    if (negative)
        return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, limit - 1));
}

double KeyValueReader::readReal(const std::string& key, double defaultValue) const
{
    const std::optional<std::string_view> found = find(key);
    if (!found)
        return defaultValue;
    return parseReal(std::string(trimBlanks(*found)));
}
