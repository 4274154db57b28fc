#include "platform/atomic_save.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// QSaveFile follows links and renames over whatever it finds, so a link to a
// FIFO or a device would have that node replaced by a regular file.
bool isRegularFileOrMissing(const QString& path)
{
    const QFileInfo target(path); // follows symbolic links
    return !target.exists() || target.isFile();
}

// Qt 6.4's commit() ignores the result of its own sync and renames anyway,
// so a disk that failed to store the data would still replace the old file.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    int result;
    do
        result = ::fdatasync(handle);
    while (result != 0 && errno == EINTR);
    return result == 0;
#endif
}

} // namespace

bool saveAtomically(const QString& path, const QByteArray& bytes)
{
    if (!isRegularFileOrMissing(path))
        return false;
    QSaveFile file(path);
    // No direct-write fallback: writing in place would destroy the old file
    // when the write then fails.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt 6.4's commit() can also report success after a failed write (a full
    // disk left a 0-byte file), so each step is checked before committing.
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(file.handle())) {
        file.cancelWriting();
        return false; // the destructor removes the temporary file
    }
    return file.commit();
}
