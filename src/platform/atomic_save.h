#pragma once

#include <QString>

#include <memory>

class QByteArray;

enum class SaveTarget { missing, regularFile, folder, other, linkLoop };

struct ResolvedSaveTarget {
    QString path; // absolute, past every symbolic link; empty for a loop
    SaveTarget kind;
};

// The folder's handle and the file as a decision saw them; opaque, the
// system's own.
struct SeenTarget;

// What a save to a path will replace, looked up once, as the system itself
// resolves the path: the real folder opened, each link read there and the
// rest looked up from that folder. The save that follows writes exactly
// there, or not at all, whatever is swapped in under the name meanwhile.
struct SaveDecision {
    ResolvedSaveTarget target;
    bool nameTaken = false; // something stands at the name itself: a file, a folder, a link (dangling too)
    std::shared_ptr<const SeenTarget> seen;
};

// In a folder that everybody may write to, another user's link is not
// followed (unless it is the folder owner's), as Linux refuses it in
// shared folders with the sticky bit: it would redirect the operator's save
// onto a file of the link maker's choosing. Such a link is SaveTarget::other.
SaveDecision decideSave(const QString& path);
ResolvedSaveTarget resolveSaveTarget(const QString& path);

enum class SaveOutcome {
    saved,
    notSaved,         // the old content, if any, stands
    savedUnconfirmed, // the new content stands, but the disk did not confirm it
    damaged           // written in place, cut short: neither the old nor the new content stands
};

// Replaces the file the decision saw with bytes as one step: afterwards it
// holds either all the new bytes or, on any failure, exactly what it held
// before. A symbolic link stays a link and the file it points to is
// replaced, keeping its owner (as root), group and mode where the system
// allows. Only a regular file or nothing may stand there: a FIFO, socket,
// device, folder or link loop is refused untouched, and so is anything that
// has taken the decided file's place since. The folder is synced after the
// rename.
// Where the folder refuses the replacement (not writable, or sticky and the
// file another's) but the file itself may be written, it is written in
// place: the new bytes over the old, then the length set, then synced; a
// failure half way puts the old bytes back where it can.
SaveOutcome saveAtomically(const SaveDecision& decision, const QByteArray& bytes);
// Decides and saves at once.
SaveOutcome saveAtomically(const QString& path, const QByteArray& bytes);
