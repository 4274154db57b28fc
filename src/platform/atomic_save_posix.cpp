#include "platform/atomic_save.h"

#include "platform/seen_target_posix.h"
#include "platform/temporary_names.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Call>
auto retryingInterrupts(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

bool syncToDisk(int handle)
{
    return retryingInterrupts([handle] { return ::fdatasync(handle); }) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Writes all of bytes at offset 0 and tells how many went out before any failure.
bool writeAllAt(int handle, const QByteArray& bytes, qsizetype& written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = retryingInterrupts([&] {
            return ::pwrite(handle, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written),
                            static_cast<off_t>(written));
        });
        if (wrote <= 0)
            return false;
        written += wrote;
    }
    return true;
}

// The rename lives in the folder; until that is on disk, a power cut can
// bring back the old name.
bool syncFolder(int folder)
{
    const FileHandle readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable.valid() && retryingInterrupts([&] { return ::fsync(readable.get()); }) == 0;
}

// The folder may not take a new file in the old one's place: it is not
// writable, or it is sticky (shared drop folders) and neither the folder
// nor the file is the operator's.
bool folderRefusesReplacement(int folder, const struct stat& file)
{
    struct stat info {};
    if (::fstat(folder, &info) != 0 || ::faccessat(folder, ".", W_OK | X_OK, 0) != 0)
        return true;
    const uid_t self = ::geteuid();
    return (info.st_mode & S_ISVTX) != 0 && self != 0 && info.st_uid != self && file.st_uid != self;
}

// As the system lets the operator: the file's own bytes replaced, no new
// file, and only the file the decision saw. The new bytes go over the old
// before the length is set, so no moment leaves the file empty; where the
// new content is shorter, one moment holds it followed by the rest of the
// old, which reads as the new.
SaveOutcome writeInPlace(const SeenTarget& seen, const QByteArray& bytes)
{
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileHandle file(::openat(seen.folder.get(), seen.name.constData(), O_RDWR | flags));
    if (!file.valid() && errno == EACCES)
        file = FileHandle(::openat(seen.folder.get(), seen.name.constData(), O_WRONLY | flags));
    struct stat opened {};
    if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, seen.file))
        return SaveOutcome::notSaved;
    // Kept to put back after a failure half way; a file the operator may
    // only write cannot be read back, nor one far beyond any of ours.
    constexpr off_t keptAtMost = 16 * 1024 * 1024;
    QByteArray old(static_cast<qsizetype>(std::min(opened.st_size, keptAtMost)), Qt::Uninitialized);
    qsizetype oldRead = 0;
    while (oldRead < old.size() && opened.st_size <= keptAtMost) {
        const ssize_t got = retryingInterrupts([&] {
            return ::pread(file.get(), old.data() + oldRead, static_cast<std::size_t>(old.size() - oldRead),
                           static_cast<off_t>(oldRead));
        });
        if (got <= 0)
            break;
        oldRead += got;
    }
    const bool oldKnown = oldRead == old.size();
    qsizetype written = 0;
    const bool replaced = writeAllAt(file.get(), bytes, written)
                          && (bytes.size() >= opened.st_size
                              || retryingInterrupts([&] { return ::ftruncate(file.get(), bytes.size()); }) == 0);
    if (!replaced) {
        if (written == 0)
            return SaveOutcome::notSaved;
        qsizetype restored = 0;
        const bool putBack = oldKnown && writeAllAt(file.get(), old, restored)
                             && ::ftruncate(file.get(), static_cast<off_t>(old.size())) == 0;
        return putBack ? SaveOutcome::notSaved : SaveOutcome::damaged;
    }
    const bool synced = syncToDisk(file.get());
    return file.close() && synced ? SaveOutcome::saved : SaveOutcome::savedUnconfirmed;
}

// The new file takes the replaced one's group, and as root its owner, as an
// in-place write would have kept them; where the system refuses (a group the
// operator is not in) the file stays the operator's. Any other failure
// leaves an owner the old file did not have: not saved.
bool keepOwnership(int handle, const struct stat& old)
{
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
    return ::fchown(handle, owner, old.st_gid) == 0 || errno == EPERM;
}

QByteArray uniqueLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray unique(6, Qt::Uninitialized);
    for (char& c : unique)
        c = letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
    return unique;
}

qsizetype nameLimit(int folder)
{
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    return limit > 0 ? static_cast<qsizetype>(limit) : 255;
}

// A save killed between naming its new file and the rename leaves that file
// beside the target; the next save of the same file takes it away. Only the
// operator's own (root's: any), never one with other names.
void removeLeftovers(const SeenTarget& seen)
{
    DIR* listing = ::fdopendir(::openat(seen.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return;
    const qsizetype limit = nameLimit(seen.folder.get());
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (isTemporaryNameOf(entry->d_name, seen.name, limit)
            && ::fstatat(seen.folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_nlink == 1 && (self == 0 || info.st_uid == self))
            ::unlinkat(seen.folder.get(), entry->d_name, 0);
    }
    ::closedir(listing);
}

// The new file, written and synced before it gets any name: unnamed
// (O_TMPFILE) where the system can later give it one, else under a
// temporary name.
struct NewFile {
    FileHandle handle;
    QByteArray temporary; // its name in the folder; empty while unnamed

    QByteArray procPath() const { return "/proc/self/fd/" + QByteArray::number(handle.get()); }
};

NewFile createNewFile(const SeenTarget& seen, mode_t mode)
{
    NewFile created;
    if (::access("/proc/self/fd", X_OK) == 0) {
        created.handle = FileHandle(::openat(seen.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (created.handle.valid())
            return created;
    }
    for (int attempt = 0; attempt < 8 && !created.handle.valid(); ++attempt) {
        created.temporary = temporaryName(seen.name, nameLimit(seen.folder.get()), uniqueLetters());
        created.handle = FileHandle(::openat(seen.folder.get(), created.temporary.constData(),
                                             O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!created.handle.valid() && errno != EEXIST)
            break;
    }
    if (!created.handle.valid())
        created.temporary.clear();
    return created;
}

void discard(const SeenTarget& seen, NewFile& file)
{
    if (!file.temporary.isEmpty())
        ::unlinkat(seen.folder.get(), file.temporary.constData(), 0);
    file.handle.reset();
}

// A name for the unnamed file beside the target, for the rename.
bool nameNewFile(const SeenTarget& seen, NewFile& file)
{
    if (!file.temporary.isEmpty())
        return true;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray name = temporaryName(seen.name, nameLimit(seen.folder.get()), uniqueLetters());
        if (::linkat(AT_FDCWD, file.procPath().constData(), seen.folder.get(), name.constData(), AT_SYMLINK_FOLLOW)
            == 0) {
            file.temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Where the decision saw nothing: the new file takes the name only while it
// is still free, so nothing that appeared meanwhile is replaced or followed.
bool placeAsNew(const SeenTarget& seen, NewFile& file)
{
    const int folder = seen.folder.get();
    if (file.temporary.isEmpty())
        return ::linkat(AT_FDCWD, file.procPath().constData(), folder, seen.name.constData(), AT_SYMLINK_FOLLOW) == 0;
    if (::renameat2(folder, file.temporary.constData(), folder, seen.name.constData(), RENAME_NOREPLACE) == 0) {
        file.temporary.clear();
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename.
    if (::linkat(folder, file.temporary.constData(), folder, seen.name.constData(), 0) != 0)
        return false;
    discard(seen, file);
    return true;
}

// Where the decision saw the old file: replaced only while that file still
// stands at the name. The rename acts on the name, never through a link.
bool placeOverOld(const SeenTarget& seen, NewFile& file)
{
    if (!nameNewFile(seen, file))
        return false;
    struct stat standing {};
    const int folder = seen.folder.get();
    if (::fstatat(folder, seen.name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode)
        || !sameFile(standing, seen.file)
        || ::renameat(folder, file.temporary.constData(), folder, seen.name.constData()) != 0)
        return false;
    file.temporary.clear();
    return true;
}

} // namespace

SaveOutcome saveAtomically(const SaveDecision& decision, const QByteArray& bytes)
{
    const SaveTarget kind = decision.target.kind;
    // A link to a FIFO or a device would have that node replaced by a
    // regular file, and a link loop by one.
    if ((kind != SaveTarget::missing && kind != SaveTarget::regularFile) || !decision.seen
        || !decision.seen->folder.valid())
        return SaveOutcome::notSaved;
    const SeenTarget& seen = *decision.seen;
    const bool replacing = kind == SaveTarget::regularFile;
    // A file the operator may not write stays as it is, even where the
    // folder would let another take its place.
    if (replacing && ::faccessat(seen.folder.get(), seen.name.constData(), W_OK, 0) != 0)
        return SaveOutcome::notSaved;
    if (replacing && folderRefusesReplacement(seen.folder.get(), seen.file))
        return writeInPlace(seen, bytes);

    removeLeftovers(seen);
    NewFile file = createNewFile(seen, replacing ? 0600 : 0666);
    if (!file.handle.valid())
        return SaveOutcome::notSaved;
    qsizetype written = 0;
    // The old file's mode, which a plain fchmod failure would have silently
    // narrowed to the operator's alone.
    const bool ready = (!replacing
                        || (keepOwnership(file.handle.get(), seen.file)
                            && ::fchmod(file.handle.get(), seen.file.st_mode & 07777) == 0))
                       && writeAllAt(file.handle.get(), bytes, written) && syncToDisk(file.handle.get());
    if (!ready || !(replacing ? placeOverOld(seen, file) : placeAsNew(seen, file))) {
        discard(seen, file);
        return SaveOutcome::notSaved;
    }
    file.handle.reset();
    return syncFolder(seen.folder.get()) ? SaveOutcome::saved : SaveOutcome::savedUnconfirmed;
}

SaveOutcome saveAtomically(const QString& path, const QByteArray& bytes)
{
    return saveAtomically(decideSave(path), bytes);
}
