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
#include <sys/stat.h>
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

#ifndef Q_OS_WIN
// The folder may not take a new file in the old one's place: it is not
// writable, or it is sticky (shared drop folders) and neither the folder
// nor the file is the operator's.
bool folderRefusesReplacement(const QByteArray& folder, const struct stat& file)
{
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0 || ::access(folder.constData(), W_OK | X_OK) != 0)
        return true;
    const uid_t self = ::geteuid();
    return (info.st_mode & S_ISVTX) != 0 && self != 0 && info.st_uid != self && file.st_uid != self;
}

bool writeAll(int handle, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(handle, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// As the system lets the operator: the file's own bytes replaced, no new
// file. Checked on the open handle, so nothing swapped in is written to.
SaveOutcome writeInPlace(const QByteArray& name, const QByteArray& bytes)
{
    const int handle = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return SaveOutcome::notSaved;
    struct stat info {};
    const bool written = ::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(handle, 0) == 0
                         && writeAll(handle, bytes) && syncToDisk(handle);
    return ::close(handle) == 0 && written ? SaveOutcome::saved : SaveOutcome::notSaved;
}

// The new file takes the replaced one's group, and as root its owner, as an
// in-place write would have kept them; where the system refuses (a group the
// operator is not in) the file stays the operator's.
void keepOwnership(int handle, const struct stat& old)
{
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
    if (::fchown(handle, owner, old.st_gid) != 0) {
        // A group the operator is not in: the operator's own stands.
    }
}
#endif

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

SaveOutcome saveAtomically(const QString& path, const QByteArray& bytes)
{
    const ResolvedSaveTarget target = resolveSaveTarget(path);
    // QSaveFile follows links and renames over whatever it finds, so a link to
    // a FIFO or a device would have that node replaced by a regular file, and
    // a link loop would be replaced by one.
    if (target.kind != SaveTarget::missing && target.kind != SaveTarget::regularFile)
        return SaveOutcome::notSaved;
    const QString folder = QFileInfo(target.path).absolutePath();
#ifndef Q_OS_WIN
    struct stat old {};
    const QByteArray name = QFile::encodeName(target.path);
    const bool replacing = target.kind == SaveTarget::regularFile && ::stat(name.constData(), &old) == 0;
    if (replacing && folderRefusesReplacement(QFile::encodeName(folder), old) && ::access(name.constData(), W_OK) == 0)
        return writeInPlace(name, bytes);
#endif
    QSaveFile file(target.path);
    // No direct-write fallback where the folder allows the replacement:
    // writing in place would destroy the old file when the write then fails.
    if (!file.open(QIODevice::WriteOnly))
        return SaveOutcome::notSaved;
#ifndef Q_OS_WIN
    if (replacing)
        keepOwnership(file.handle(), old);
#endif
    // QSaveFile copies an existing file's permissions but ignores a failure,
    // which would leave the new file readable by its owner alone.
    const bool permissionsKept = target.kind == SaveTarget::missing
                                 || file.setPermissions(QFileInfo(target.path).permissions());
    // Qt 6.4's commit() can also report success after a failed write (a full
    // disk left a 0-byte file), so each step is checked before committing.
    if (!permissionsKept || file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(file.handle())) {
        file.cancelWriting();
        return SaveOutcome::notSaved; // the destructor removes the temporary file
    }
    if (!file.commit())
        return SaveOutcome::notSaved;
    return syncFolder(folder) ? SaveOutcome::saved : SaveOutcome::savedUnconfirmed;
}
