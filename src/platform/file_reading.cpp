#include "platform/file_reading.h"

#include "platform/file_names.h"

#include <QString>

#ifdef Q_OS_WIN
#include <QDir>

#include <io.h>
#else
#include <unistd.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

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

} // namespace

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

std::string readFileStart(const QString& path, std::size_t count)
{
    RegularFile file(path);
    std::string start(count, '\0');
    const long long got = file.isOpen() ? file.read(start.data(), count) : -1;
    start.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return start;
}
