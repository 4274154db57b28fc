#pragma once

#include <QString>

#include <functional>
#include <string>

class QPrinter;

// Everything the commands ask of the operator, as plain functions: the window
// fills them with the real Qt dialogs (qtDialogs), tests with scripted
// answers. Every function must be set.
// Titles and texts are UTF-8, as the commands build them from the state's
// texts; only the real dialogs turn them into Qt strings. Paths stay Qt
// strings on their way to the file: an 8-bit path loses on Windows every
// character outside the system's code page.

struct FileDialogRequest {
    std::string title;
    QString initialFolder;   // empty for the working folder
    std::string filterLabel; // e.g. "RZ-TX-File (*.RZ10)"
};

struct Dialogs {
    // The chosen full path, or an empty one when the operator cancels.
    std::function<QString(const FileDialogRequest&)> chooseSaveFile;
    std::function<QString(const FileDialogRequest&)> chooseOpenFile;
    // A modal message box with an OK button.
    std::function<void(const std::string& title, const std::string& text)> showMessage;
    // A modal message box with Yes and No; true for Yes.
    std::function<bool(const std::string& title, const std::string& text)> askYesNo;
    // The modal print dialog on a fresh printer, which it sets up for the
    // operator's choice; false when the operator cancels or the dialog fails.
    std::function<bool(QPrinter& printer)> runPrintDialog;
};
