#pragma once

#include <QPrintDialog>

class QLineEdit;

// Qt's own print dialog (Linux) checks "Print to File" by opening the file for
// appending before it returns: a FIFO blocks it for ever, a dangling link gets
// an empty file at its target and is then removed, a relative name is checked
// in the working folder but written to the home folder, and the file name's
// completer reads /proc/kmsg. This one decides first and hands Qt's check
// only the names it handles safely; the rest goes on to the checked save,
// which refuses what it must with the print command's message.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent);

private:
    void checkOutputFile();
    void runQtChecks();

    QLineEdit* fileField = nullptr;
};
