#pragma once

class QByteArray;
class QString;

// Replaces the file at path with bytes as one step: afterwards it holds either
// all the new bytes or, on any failure, exactly what it held before. A
// symbolic link stays a link and the file it points to is replaced. Only a
// regular file or nothing may stand at the (resolved) path: a FIFO, socket,
// device or folder is refused untouched. Returns false on any failure.
bool saveAtomically(const QString& path, const QByteArray& bytes);
