#include "print/print_command.h"

#include "print/cut_sheet.h"
#include "ui/text_codec.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {

// The dialog's page range; the command always sends exactly one page.
constexpr int firstPage = 1;
constexpr int lastPage = 65535;

bool runSystemPrintDialog(QWidget* window, QPrinter& printer)
{
    // Without a preset name the dialog's "Print to File (PDF)" choice, the
    // only one on a machine without printers, offers the home folder itself.
    // The dialog still starts from the default printer when there is one.
    printer.setOutputFileName(QDir::home().filePath(printer.docName() + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, window);
    dialog.setMinMax(firstPage, lastPage);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

CutSheetPrinting systemCutSheetPrinting(QWidget* window, ShowMessage showMessage)
{
    CutSheetPrinting printing;
    printing.showMessage = std::move(showMessage);
    printing.runPrintDialog = [window](QPrinter& printer) { return runSystemPrintDialog(window, printer); };
    printing.readClock = currentDate;
    return printing;
}

void printCutSheet(const CalculatorState& state, const QImage& panelPicture, const CutSheetPrinting& printing)
{
    const std::string caption = captionText(state);
    if (state.noBeltSpeed != 0) {
        printing.showMessage(caption, "Keine Bandgeschwindigkeit - Druck abgebrochen / No Beltspeed - Print aborted");
        return;
    }
    // Stamped before the dialog: the sheet records when it was asked for.
    const CutSheetStamps stamps = cutSheetStamps(printing.readClock());

    // A fresh printer each time, so nothing is remembered from an earlier print.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fromWindows1252(caption));
    printer.setCopyCount(1);
    if (!printing.runPrintDialog(printer))
        return;
    // A page that cannot be started or finished ends the command silently.
    paintCutSheet(printer, state, panelPicture, stamps);
}
