#include "params/key_value_reader.h"

#include "core/conversions.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// Far beyond any parameter file; bounds the memory an arbitrary file can take.
constexpr qint64 maxContentBytes = 16 * 1024 * 1024;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// Windows-1252 0x80..0x9F; the bytes it leaves undefined keep their own number.
constexpr char32_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string windows1252ToUtf8(const std::string& text)
{
    std::string utf8;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t code = byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : byte;
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

// Characters up to U+00FF become that byte, any other (malformed bytes
// included) becomes "?".
std::string utf8ToSingleBytes(std::string_view text)
{
    const QString decoded = QString::fromUtf8(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    std::string bytes;
    for (const char32_t code : decoded.toUcs4())
        bytes += code <= 0xFF ? static_cast<char>(code) : '?';
    return bytes;
}

} // namespace

void KeyValueReader::open(const std::string& path)
{
    close();
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    // Only regular files: a folder cannot be read, a FIFO would block and a
    // device may never end.
    if (!QFileInfo(name).isFile())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Grown as the file is read: QIODevice::read(n) would allocate all n
    // bytes first, the whole limit for every file, however small.
    QByteArray content;
    char piece[4096];
    while (content.size() < maxContentBytes) {
        const qint64 got = file.read(piece, std::min<qint64>(sizeof piece, maxContentBytes - content.size()));
        if (got <= 0)
            break;
        content.append(piece, got);
    }
    file.close();

    std::string_view text(content.constData(), static_cast<std::size_t>(content.size()));
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        utf8 = true;
        text.remove_prefix(byteOrderMark.size());
    }

    // Lines end at CR or LF; a run of them is one break, so empty lines vanish.
    std::size_t position = text.find_first_not_of("\r\n");
    while (position != std::string_view::npos) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", position), text.size());
        std::string_view line = text.substr(position, lineEnd - position);
        position = text.find_first_not_of("\r\n", lineEnd);

        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[')
            break; // keys after the first group line belong to that group
        const std::size_t equals = line.find('=');
        std::string_view key = line.substr(0, equals);
        while (!key.empty() && isBlank(key.back()))
            key.remove_suffix(1);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = line.substr(equals + 1);
            while (!value.empty() && isBlank(value.front()))
                value.remove_prefix(1);
        }
        entries.push_back({std::string(key), std::string(value)});
    }
}

void KeyValueReader::close()
{
    utf8 = false;
    entries.clear();
}

const KeyValueReader::Entry* KeyValueReader::find(const std::string& key) const
{
    const std::string wanted = utf8 ? windows1252ToUtf8(key) : key;
    for (const Entry& entry : entries)
        if (equalsIgnoringAsciiCase(entry.key, wanted))
            return &entry;
    return nullptr;
}

std::string KeyValueReader::readText(const std::string& key, const std::string& defaultValue) const
{
    const Entry* entry = find(key);
    if (entry == nullptr)
        return defaultValue;
    const std::string_view value = trimBlanks(entry->value);
    return utf8 ? utf8ToSingleBytes(value) : std::string(value);
}

std::int32_t KeyValueReader::readInteger(const std::string& key, std::int32_t defaultValue) const
{
    const Entry* entry = find(key);
    if (entry == nullptr)
        return defaultValue;
    const std::string& value = entry->value;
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
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (value[i] - '0'), limit);
    if (negative)
        return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, limit - 1));
}

double KeyValueReader::readReal(const std::string& key, double defaultValue) const
{
    const Entry* entry = find(key);
    if (entry == nullptr)
        return defaultValue;
    return parseReal(std::string(trimBlanks(entry->value)));
}
