#pragma once

#include <QByteArray>

// The name under which a save's new file waits beside the file it replaces:
// hidden, marked as the program's, and within the folder's limit on the
// length of a name (nameLimit bytes) however long the target's name is, so
// a file the program could create can also be replaced. unique is six
// letters or digits.
QByteArray temporaryName(const QByteArray& target, qsizetype nameLimit, const QByteArray& unique);

// Whether a name is one temporaryName gives for this target, with any six
// letters or digits: what a save cut short left behind.
bool isTemporaryNameOf(const QByteArray& candidate, const QByteArray& target, qsizetype nameLimit);
