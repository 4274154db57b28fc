#pragma once

#include "core/calculator_state.h"
#include "core/date_stamp.h"

#include <functional>
#include <string>

class QImage;
class QPrinter;
class QWidget;

using ShowMessage = std::function<void(const std::string& title, const std::string& text)>;

// What the print command asks of the operator and the system: the window
// fills it with systemCutSheetPrinting, tests with scripted answers.
struct CutSheetPrinting {
    // A modal message box with an OK button; title and text are Windows-1252.
    ShowMessage showMessage;
    // The modal print dialog on a fresh printer, which it sets up for the
    // operator's choice; false when the operator cancels or the dialog fails.
    std::function<bool(QPrinter& printer)> runPrintDialog;
    // The moment of the command, for the creation stamp.
    std::function<DateValue()> readClock = currentDate;
};

// The system's print dialog, modal to the window, and the real clock;
// messages go through showMessage (the window's Dialogs::showMessage).
CutSheetPrinting systemCutSheetPrinting(QWidget* window, ShowMessage showMessage);

// The print command: refusal without a belt speed, creation stamp, print
// dialog, then one page. Changes nothing in the state.
void printCutSheet(const CalculatorState& state, const QImage& panelPicture, const CutSheetPrinting& printing);
