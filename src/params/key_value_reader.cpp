#include "params/key_value_reader.h"

#include "core/ascii.h"
#include "core/conversions.h"
#include "platform/file_names.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <QDir>

#include <io.h>
#else
#include <unistd.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Characters up to U+00FF become that byte; any other character, and each
// ill-formed part (a sequence cut off at the end among them), becomes "?".
// A mark at the value's start is a character like any other.
std::string utf8ToSingleBytes(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t code : decoded.toUcs4())
        bytes += code <= 0xFF ? static_cast<char>(code) : '?';
    return bytes;
}

// Keys are asked for in the single bytes of a file without the mark, which
// are Windows-1252; a file with the mark spells them in UTF-8. Windows-1252
// equals Latin-1 but for 0x80 to 0x9F; the five bytes it leaves unassigned
// keep the number of the control character, as Windows reads them. A table
// of our own: Qt decodes Windows-1252 only through ICU, which the Windows
// build's Qt does not have (QT_FEATURE_icu is off there).
constexpr std::array<char16_t, 32> windows1252Upper = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string windows1252ToUtf8(std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text); // ASCII, as the program's own keys are: the same bytes
    QString decoded;
    decoded.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        decoded += QChar(byte >= 0x80 && byte <= 0x9F ? windows1252Upper[byte - 0x80u] : char16_t{byte});
    }
    return decoded.toStdString();
}

// The file functions the reading needs, by the path as Qt holds it: Windows
// opens the UTF-16 path itself, which no 8-bit form could carry whole.
#ifdef Q_OS_WIN
using FileStatus = struct _stat64;

int openForReading(const QString& path)
{
    return _wopen(QDir::toNativeSeparators(path).toStdWString().c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
bool statusOf(int handle, FileStatus& status) { return _fstat64(handle, &status) == 0; }
bool isRegularFile(const FileStatus& status) { return (status.st_mode & _S_IFMT) == _S_IFREG; }
long long readSome(int handle, char* data, std::size_t size)
{
    return _read(handle, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
void closeFile(int handle) { _close(handle); }
#else
using FileStatus = struct stat;

// Without blocking: a FIFO swapped in after a check by name would block the
// open for ever, and some regular files (/proc/kmsg) block on read.
int openForReading(const QString& path)
{
    return ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
bool statusOf(int handle, FileStatus& status) { return ::fstat(handle, &status) == 0; }
bool isRegularFile(const FileStatus& status) { return S_ISREG(status.st_mode); }
long long readSome(int handle, char* data, std::size_t size) { return ::read(handle, data, size); }
void closeFile(int handle) { ::close(handle); }
#endif

// A regular file open for reading, checked on the open handle, not by name
// beforehand, so nothing can be swapped in between; closed when it goes.
class RegularFile {
public:
    explicit RegularFile(const QString& path) : handle_(openForReading(path))
    {
        if (handle_ >= 0 && (!statusOf(handle_, info_) || !isRegularFile(info_))) {
            closeFile(handle_);
            handle_ = -1;
        }
    }
    ~RegularFile()
    {
        if (handle_ >= 0)
            closeFile(handle_);
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return handle_ >= 0; }
    long long claimedSize() const { return static_cast<long long>(info_.st_size); }

    // Reads until size bytes are there or the file ends: how many, or -1.
    long long read(char* data, std::size_t size)
    {
        std::size_t used = 0;
        while (used < size) {
            const long long got = readSome(handle_, data + used, size - used);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            used += static_cast<std::size_t>(got);
        }
        return static_cast<long long>(used);
    }

private:
    int handle_;
    FileStatus info_{};
};

// The whole content of a regular file of at most limit bytes, or nothing.
std::optional<std::string> readRegularFile(const QString& path, std::size_t limit)
{
    RegularFile file(path);
    if (!file.isOpen() || file.claimedSize() < 0 || static_cast<std::uintmax_t>(file.claimedSize()) > limit)
        return std::nullopt;

    // One byte beyond the size it claims, so the end is seen without growing;
    // files that claim no size (/proc) grow in steps up to the limit.
    std::string content(static_cast<std::size_t>(file.claimedSize()) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            if (used > limit)
                return std::nullopt; // cut short, a number at the cut would read as another
            content.resize(std::min(std::max<std::size_t>(2 * used, 4096), limit + 1));
        }
        const long long got = file.read(content.data() + used, content.size() - used);
        if (got < 0)
            return std::nullopt;
        used += static_cast<std::size_t>(got);
        if (used < content.size())
            break; // the end
    }
    content.resize(used);
    return content;
}

} // namespace

std::string readFileStart(const QString& path, std::size_t count)
{
    RegularFile file(path);
    std::string start(count, '\0');
    const long long got = file.isOpen() ? file.read(start.data(), count) : -1;
    start.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return start;
}

namespace {

// Where the next line break (CR or LF) is, found a block at a time: one
// search for each of the two, kept until the line search passes it, where
// looking for either byte at once would test every byte against both.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text)
        : text_(text), nextCr_(std::min(text.find('\r'), text.size())), nextLf_(std::min(text.find('\n'), text.size()))
    {
    }

    // The first byte at or after position that is no break.
    std::size_t pastBreaks(std::size_t position) const
    {
        while (position < text_.size() && (text_[position] == '\r' || text_[position] == '\n'))
            ++position;
        return position < text_.size() ? position : std::string_view::npos;
    }

    // The first break at or after position; positions asked for only grow.
    std::size_t nextFrom(std::size_t position)
    {
        if (nextCr_ < position)
            nextCr_ = std::min(text_.find('\r', position), text_.size());
        if (nextLf_ < position)
            nextLf_ = std::min(text_.find('\n', position), text_.size());
        return std::min(nextCr_, nextLf_);
    }

private:
    std::string_view text_;
    std::size_t nextCr_, nextLf_;
};

// The raw value of the first key line matching each of the keys (already in
// the content's encoding), in one pass over the content.
std::vector<std::optional<std::string_view>> findKeys(std::string_view text, const std::vector<std::string>& keys)
{
    std::vector<std::optional<std::string_view>> values(keys.size());
    std::size_t missing = keys.size();
    LineBreaks breaks(text);
    // Lines end at CR or LF; a run of them is one break, so empty lines vanish.
    std::size_t position = breaks.pastBreaks(0);
    while (missing > 0 && position != std::string_view::npos) {
        const std::size_t lineEnd = breaks.nextFrom(position);
        std::string_view line = text.substr(position, lineEnd - position);
        position = breaks.pastBreaks(lineEnd);

        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[')
            break; // keys after the first group line belong to that group
        const std::size_t equals = line.find('=');
        std::string_view lineKey = line.substr(0, equals);
        while (!lineKey.empty() && isBlank(lineKey.back()))
            lineKey.remove_suffix(1);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (values[k] || !equalsIgnoringAsciiCase(lineKey, keys[k]))
                continue;
            std::string_view value;
            if (equals != std::string_view::npos) {
                value = line.substr(equals + 1);
                while (!value.empty() && isBlank(value.front()))
                    value.remove_prefix(1);
            }
            values[k] = value;
            --missing;
        }
    }
    return values;
}

} // namespace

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
    content = std::move(bytes);
    if (std::string_view(content).substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark) {
        utf8 = true;
        content.erase(0, utf8ByteOrderMark.size());
    }
    indexedKeys = keys;
    std::vector<std::string> wanted;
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
