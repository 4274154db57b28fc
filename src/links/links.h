#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <string>

struct CalculatorState;
struct LinkSettings;
struct MachineProfile;

// The information documents' folder, relative to the working folder, with
// Qt's separator "/", which every platform's file functions take.
QString infoFolderPath(const LinkSettings& links);

// Where the information documents are looked for, in this order: the folder
// in the working folder, then the same folder in each shared folder.
QStringList infoFolderCandidates(const LinkSettings& links, const QStringList& sharedFolders);

// The first candidate that exists and whose listing can be started, whether
// or not it holds PDF files; empty when there is none.
QString firstListableFolder(const QStringList& candidates);

// The information documents' folder among the platform's candidates; empty
// when there is none. The window asks once, at start-up: a folder made later
// counts from the next start.
QString findInfoFolder(const LinkSettings& links);

// "mailto:" + address + "?Subject=" + the subject, percent-encoded.
std::string mailUri(const LinkSettings& links);

void openWebsite(const LinkSettings& links);
void sendEmail(const LinkSettings& links);

// Lets the operator pick an information document, starting in the folder
// findInfoFolder chose, and opens it; returns the chosen path, empty when the
// dialog was cancelled.
QString openInfoDocument(const MachineProfile& profile, const QString& infoFolder, const Dialogs& dialogs);

// Hands a URL, a mail URI or an absolute file path to the desktop's default
// handler. Nothing is ever started as a program, and failures stay silent.
void openWithDesktop(const QString& target);
