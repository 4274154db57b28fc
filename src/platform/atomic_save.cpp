#include "platform/atomic_save.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// As many hops as Linux follows before it gives up with ELOOP.
constexpr int maxLinkHops = 40;

SaveTarget classify(const QFileInfo& info)
{
    if (!info.exists())
        return SaveTarget::missing;
    return info.isFile() ? SaveTarget::regularFile : info.isDir() ? SaveTarget::folder : SaveTarget::other;
}

#ifndef Q_OS_WIN
bool retryingInterrupts(int (*call)(int), int handle)
{
    int result;
    do
        result = call(handle);
    while (result != 0 && errno == EINTR);
    return result == 0;
}
#endif

// Qt 6.4's commit() ignores the result of its own sync and renames anyway,
// so a disk that failed to store the data would still replace the old file.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return retryingInterrupts(::fdatasync, handle);
#endif
}

// The rename lives in the folder; until that is on disk, a power cut can
// bring back the old name. Windows offers no sync of a folder to a program
// without backup rights; NTFS journals the rename itself.
bool syncFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return true;
#else
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = retryingInterrupts(::fsync, handle);
    ::close(handle);
    return synced;
#endif
}

} // namespace

ResolvedSaveTarget resolveSaveTarget(const QString& path)
{
    QFileInfo info(path);
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        if (!info.isSymLink())
            return {info.absoluteFilePath(), classify(info)};
        info.setFile(info.symLinkTarget());
    }
    return {QString(), SaveTarget::linkLoop};
}

bool saveAtomically(const QString& path, const QByteArray& bytes)
{
    const ResolvedSaveTarget target = resolveSaveTarget(path);
    // QSaveFile follows links and renames over whatever it finds, so a link to
    // a FIFO or a device would have that node replaced by a regular file, and
    // a link loop would be replaced by one.
    if (target.kind != SaveTarget::missing && target.kind != SaveTarget::regularFile)
        return false;
    QSaveFile file(target.path);
    // No direct-write fallback: writing in place would destroy the old file
    // when the write then fails.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile copies an existing file's permissions but ignores a failure,
    // which would leave the new file readable by its owner alone.
    const bool permissionsKept = target.kind == SaveTarget::missing
                                 || file.setPermissions(QFileInfo(target.path).permissions());
    // Qt 6.4's commit() can also report success after a failed write (a full
    // disk left a 0-byte file), so each step is checked before committing.
    if (!permissionsKept || file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(file.handle())) {
        file.cancelWriting();
        return false; // the destructor removes the temporary file
    }
    return file.commit() && syncFolder(QFileInfo(target.path).absolutePath());
}
