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

// Replaces the file at path with bytes as one step: afterwards it holds either
// all the new bytes or, on any failure, exactly what it held before. A
// symbolic link stays a link and the file it points to is replaced. Only a
// regular file or nothing may stand at the (resolved) path: a FIFO, socket,
// device, folder or link loop is refused untouched. The folder is synced
// after the rename; a failure there is reported too, though the new content
// then stands. Returns false on any failure.
bool saveAtomically(const QString& path, const QByteArray& bytes);
