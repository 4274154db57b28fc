#pragma once

#include <QString>

class QByteArray;

enum class SaveTarget { missing, regularFile, folder, other, linkLoop };

struct ResolvedSaveTarget {
    QString path; // absolute, past every symbolic link; empty for a loop
    SaveTarget kind;
};

// What a save to path would write to: links are followed as QSaveFile
// follows them, and a chain that never ends is a loop (QFileInfo calls
// that missing).
ResolvedSaveTarget resolveSaveTarget(const QString& path);

enum class SaveOutcome {
    saved,
    notSaved,        // the old content, if any, stands
    savedUnconfirmed // the new content stands, but the disk did not confirm the folder's record of it
};

// Replaces the file at path with bytes as one step: afterwards it holds either
// all the new bytes or, on any failure, exactly what it held before. A
// symbolic link stays a link and the file it points to is replaced, keeping
// its owner (as root) and group where the system allows. Only a regular file
// or nothing may stand at the (resolved) path: a FIFO, socket, device,
// folder or link loop is refused untouched. The folder is synced after the
// rename.
// Where the folder refuses the replacement (not writable, or sticky and the
// file another's) but the file itself may be written, it is written in
// place and synced, as the system allows the operator; a failure then may
// leave it cut short.
SaveOutcome saveAtomically(const QString& path, const QByteArray& bytes);
