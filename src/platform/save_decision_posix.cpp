#include "platform/atomic_save.h"

#include "platform/file_names.h"
#include "platform/seen_target_posix.h"

#include <QFileInfo>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as Linux follows before it gives up with ELOOP.
constexpr int maxLinkHops = 40;

struct FolderAndName {
    QByteArray folder;
    QByteArray name;
};

// The last name of a path and the folder before it, trailing slashes set
// aside: "a/b/" is b in a, "b" is b in ".", "/" is "." in "/".
FolderAndName splitLastName(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path == "/")
        return {path, "."};
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

FileHandle openFolder(int base, const QByteArray& path)
{
    return FileHandle(::openat(base, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// Linux's rule for links in shared folders with the sticky bit, here for
// every folder that everybody may write to.
bool mayFollow(int folder, const struct stat& link)
{
    struct stat holder {};
    if (::fstat(folder, &holder) != 0)
        return false;
    return (holder.st_mode & S_IWOTH) == 0 || link.st_uid == ::geteuid() || link.st_uid == holder.st_uid;
}

QByteArray linkText(int folder, const QByteArray& name)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.constData(), text, sizeof text);
    return length > 0 && static_cast<std::size_t>(length) < sizeof text ? QByteArray(text, length) : QByteArray();
}

// Follows the name's links from folder to folder as the kernel would, and
// tells what stands at the end.
SaveTarget followLinks(SeenTarget& seen, QByteArray& folderText, bool& nameTaken, bool mustBeFolder)
{
    for (int hop = 0;; ++hop) {
        struct stat entry {};
        if (::fstatat(seen.folder.get(), seen.name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            return mustBeFolder ? SaveTarget::other : SaveTarget::missing;
        nameTaken = nameTaken || hop == 0;
        if (S_ISDIR(entry.st_mode))
            return SaveTarget::folder;
        if (!S_ISLNK(entry.st_mode)) {
            if (!S_ISREG(entry.st_mode) || mustBeFolder)
                return SaveTarget::other;
            seen.file = entry;
            return SaveTarget::regularFile;
        }
        if (hop == maxLinkHops)
            return SaveTarget::linkLoop;
        const QByteArray target = mayFollow(seen.folder.get(), entry) ? linkText(seen.folder.get(), seen.name) : "";
        if (target.isEmpty())
            return SaveTarget::other;
        mustBeFolder = target.endsWith('/');
        const FolderAndName next = splitLastName(target);
        seen.folder = openFolder(seen.folder.get(), next.folder);
        seen.name = next.name;
        folderText = next.folder.startsWith('/') ? next.folder : folderText + '/' + next.folder;
        if (!seen.folder.valid())
            return mustBeFolder ? SaveTarget::other : SaveTarget::missing;
    }
}

// For the operator's eyes and for messages: the folder as the system names
// it now, or else as the links spelled it.
QString absolutePath(const SeenTarget& seen, const QByteArray& folderText)
{
    QByteArray folder;
    if (seen.folder.valid()) {
        char text[PATH_MAX];
        const QByteArray handle = "/proc/self/fd/" + QByteArray::number(seen.folder.get());
        const ssize_t length = ::readlink(handle.constData(), text, sizeof text);
        if (length > 0 && static_cast<std::size_t>(length) < sizeof text && text[0] == '/')
            folder = QByteArray(text, length);
    }
    if (folder.isEmpty())
        folder = fileNameBytes(QFileInfo(fileNameFromBytes(folderText)).absoluteFilePath());
    return fileNameFromBytes(folder.endsWith('/') ? folder + seen.name : folder + '/' + seen.name);
}

} // namespace

SaveDecision decideSave(const QString& path)
{
    const QByteArray bytes = fileNameBytes(path);
    const FolderAndName start = splitLastName(bytes);
    auto seen = std::make_shared<SeenTarget>();
    seen->folder = openFolder(AT_FDCWD, start.folder);
    seen->name = start.name;
    QByteArray folderText = start.folder;
    SaveDecision decision{{QString(), SaveTarget::missing}, false, nullptr};
    if (seen->folder.valid())
        decision.target.kind = followLinks(*seen, folderText, decision.nameTaken, bytes.endsWith('/'));
    if (decision.target.kind != SaveTarget::linkLoop)
        decision.target.path = absolutePath(*seen, folderText);
    decision.seen = std::move(seen);
    return decision;
}

ResolvedSaveTarget resolveSaveTarget(const QString& path) { return decideSave(path).target; }
