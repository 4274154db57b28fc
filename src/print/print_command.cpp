#include "print/print_command.h"

#include "platform/atomic_save.h"
#include "print/cut_sheet.h"
#include "platform/text_codec.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {

// The dialog's page range; the command always sends exactly one page.
constexpr int firstPage = 1;
constexpr int lastPage = 65535;

const char* const printFileNotSaved =
    "Druckdatei konnte nicht gespeichert werden! / Printfile could not be saved!\r\rDruck abgebrochen! / Print aborted!";

// The sheet as the PDF the printer would have written, kept in memory.
// Qt's PDF output reports success on a full disk and leaves a broken file in
// place of a good one, so the file is written by the checked atomic save.
bool renderPdf(const QPrinter& printer, const CalculatorState& state, const QImage& panelPicture,
               const CutSheetStamps& stamps, QByteArray& pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    return paintCutSheet(writer, state, panelPicture, stamps);
}

bool printsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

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
    if (printsToFile(printer)) {
        QByteArray pdf;
        if (!renderPdf(printer, state, panelPicture, stamps, pdf) || !saveAtomically(printer.outputFileName(), pdf))
            printing.showMessage(caption, printFileNotSaved);
        return;
    }
    // A page that cannot be started or finished at a printer ends the command silently.
    paintCutSheet(printer, state, panelPicture, stamps);
}
