#pragma once

#include "platform/dialogs.h"

#include <QString>

#include <string>

struct CalculatorState;

// The information documents' folder, relative to the working folder, with
// Qt's separator "/", which every platform's file functions take.
QString infoFolderPath(const CalculatorState& state);

// "mailto:" + address + "?Subject=" + the subject, percent-encoded.
std::string mailUri(const CalculatorState& state);

void openWebsite(const CalculatorState& state);
void sendEmail(const CalculatorState& state);

// Lets the operator pick an information document and opens it; returns the
// chosen path, empty when the dialog was cancelled.
QString openInfoDocument(const CalculatorState& state, const Dialogs& dialogs);

// Hands a URL, a mail URI or an absolute file path to the desktop's default
// handler. Nothing is ever started as a program, and failures stay silent.
void openWithDesktop(const QString& target);
