#include "platform/atomic_save.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

#include <io.h>

// Windows resolves a link's target by its text, as Qt does, and no other
// user's link can take a name in the operator's folders: nothing is held.
struct SeenTarget {};

namespace {

constexpr int maxLinkHops = 40;

SaveTarget classify(const QFileInfo& info)
{
    if (!info.exists())
        return SaveTarget::missing;
    return info.isFile() ? SaveTarget::regularFile : info.isDir() ? SaveTarget::folder : SaveTarget::other;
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

SaveDecision decideSave(const QString& path)
{
    const QFileInfo info(path);
    return {resolveSaveTarget(path), info.exists() || info.isSymLink(), std::make_shared<const SeenTarget>()};
}

SaveOutcome saveAtomically(const SaveDecision& decision, const QByteArray& bytes)
{
    const ResolvedSaveTarget& target = decision.target;
    if (target.kind != SaveTarget::missing && target.kind != SaveTarget::regularFile)
        return SaveOutcome::notSaved;
    QSaveFile file(target.path);
    // No direct-write fallback: writing in place would destroy the old file
    // when the write then fails.
    if (!file.open(QIODevice::WriteOnly))
        return SaveOutcome::notSaved;
    // QSaveFile copies an existing file's permissions but ignores a failure.
    const bool permissionsKept = target.kind == SaveTarget::missing
                                 || file.setPermissions(QFileInfo(target.path).permissions());
    // Qt 6.4's commit() can report success after a failed write and ignores
    // its own sync, so each step is checked before committing. NTFS journals
    // the rename; Windows offers a program no sync of a folder.
    if (!permissionsKept || file.write(bytes) != bytes.size() || !file.flush() || _commit(file.handle()) != 0) {
        file.cancelWriting();
        return SaveOutcome::notSaved;
    }
    return file.commit() ? SaveOutcome::saved : SaveOutcome::notSaved;
}

SaveOutcome saveAtomically(const QString& path, const QByteArray& bytes)
{
    return saveAtomically(decideSave(path), bytes);
}
