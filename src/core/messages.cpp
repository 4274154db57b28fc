/*
 * Keeps the operator's texts in one table and looks them up by the numeric value of Message. The
 * position in the table is the only link between a text and its enumerator, so both lists must be
 * changed together and in the same order. Texts containing "%1" are returned with the placeholder
 * still in place, for the caller to fill in.
 */
#include "core/messages.h"

#include <iterator>

namespace {

// Joined to the preceding literal at compile time, giving the four refusals to load the same
// ending. It has no prefix of its own, so it can follow plain and u8 literals alike.
#define LOADING_ABORTED "\r\rLaden der Einstellungsdatei abgebrochen! / Loading of the Parameterfile aborted!"

// In the order of Message.
const char* const texts[] = {
    "Keine Bandgeschwindigkeit - Speicherung abgebrochen / No Beltspeed - Saving aborted",
    u8"Datei existiert bereits / File still exists\r\rüberschreiben? / overwrite?",
    "Einstellungsdatei konnte nicht gespeichert werden! / Parameterfile could not be saved!\r\rSpeicherung "
    "abgebrochen! / Saving aborted!",
    // The new file stands, so nothing was aborted; saved again, it is synced again.
    u8"Einstellungsdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Parameterfile "
    u8"saved, but its storage on disk is not confirmed!\r\rBitte erneut speichern! / Please save again!",
    // Written in place and cut short: what stood before is gone too.
    u8"Einstellungsdatei unvollständig geschrieben, ihr alter Inhalt ist verloren! / Parameterfile written "
    u8"incompletely, its old content is lost!\r\rBitte erneut speichern! / Please save again!",
    "Programmname nicht korrekt! / Programname not correct!" LOADING_ABORTED,
    "Programmversion nicht korrekt! / Programversion not correct!" LOADING_ABORTED,
    "RZ-Maschinentyp nicht korrekt! / RZ-Machine-Type not correct!" LOADING_ABORTED,
    u8"Getriebeübersetzung nicht korrekt! / Gear ratio not correct!" LOADING_ABORTED,
    "Keine Bandgeschwindigkeit - Druck abgebrochen / No Beltspeed - Print aborted",
    "Druckdatei konnte nicht gespeichert werden! / Printfile could not be saved!\r\rDruck abgebrochen! / Print "
    "aborted!",
    u8"Druckdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Printfile saved, but its "
    u8"storage on disk is not confirmed!\r\rBitte erneut drucken! / Please print again!",
    u8"Druckdatei unvollständig geschrieben, ihr alter Inhalt ist verloren! / Printfile written incompletely, its "
    u8"old content is lost!\r\rBitte erneut drucken! / Please print again!",
    // Qt's own wording in its dialogs, which the program asks in their place.
    "%1 already exists.\nDo you want to overwrite it?",
    "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
    u8"Kein Bildschirm konnte geöffnet werden; mit gesetztem DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) starten / "
    u8"No display could be opened; start with DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) set",
    "one file at most, not %1",
    "not a file of this computer: %1",
    "Try '%1 --help' for more information.",
    "cannot write to standard output: %1",
};

#undef LOADING_ABORTED

// The array takes its size from its entries, so a text left out, or two merged by a missing comma,
// stops the build. Two texts in swapped places still pass. messageCount is taken from the last
// enumerator, so a message added after cannotWriteOutput must replace it there.
static_assert(std::size(texts) == messageCount, "one text for every message");

} // namespace

// The pointer refers to a string literal: it stays valid for the whole run and must not be freed.
const char* messageText(Message message) { return texts[static_cast<int>(message)]; }
