#include "print/print_command.h"

#include "core/recalculate.h"
#include "platform/atomic_save.h"
#include "print/cut_sheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace {

const char* const printFileNotSaved =
    "Druckdatei konnte nicht gespeichert werden! / Printfile could not be saved!\r\rDruck abgebrochen! / Print aborted!";
const char* const printFileUnconfirmed =
    u8"Druckdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Printfile saved, but its "
    u8"storage on disk is not confirmed!\r\rBitte erneut drucken! / Please print again!";
const char* const printFileDamaged =
    u8"Druckdatei unvollständig geschrieben, ihr alter Inhalt ist verloren! / Printfile written incompletely, its "
    u8"old content is lost!\r\rBitte erneut drucken! / Please print again!";

const char* outcomeMessage(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::saved:
        break;
    case SaveOutcome::notSaved:
        return printFileNotSaved;
    case SaveOutcome::savedUnconfirmed:
        return printFileUnconfirmed;
    case SaveOutcome::damaged:
        return printFileDamaged;
    }
    return nullptr;
}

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

} // namespace

void printCutSheet(const CalculatorState& windowState, const QImage& panelPicture, const Dialogs& dialogs,
                   const std::function<DateValue()>& readClock)
{
    // The window's result texts lag behind its inputs until the first control
    // event (its capacity reads "0" after start-up); the sheet shows the
    // results of the inputs, as the window does right after this command.
    CalculatorState state = windowState;
    recalculate(state);
    const std::string caption = captionText(state);
    if (state.noBeltSpeed != 0) {
        dialogs.showMessage(caption, "Keine Bandgeschwindigkeit - Druck abgebrochen / No Beltspeed - Print aborted");
        return;
    }
    // Stamped before the dialog: the sheet records when it was asked for.
    const CutSheetStamps stamps = cutSheetStamps(readClock());

    // A fresh printer each time, so nothing is remembered from an earlier print.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(caption));
    printer.setCopyCount(1);
    if (!dialogs.runPrintDialog(printer))
        return;
    if (printsToFile(printer)) {
        QByteArray pdf;
        const SaveOutcome outcome = renderPdf(printer, state, panelPicture, stamps, pdf)
                                        ? saveAtomically(printer.outputFileName(), pdf)
                                        : SaveOutcome::notSaved;
        if (const char* message = outcomeMessage(outcome))
            dialogs.showMessage(caption, message);
        return;
    }
    // A page that cannot be started or finished at a printer ends the command silently.
    paintCutSheet(printer, state, panelPicture, stamps);
}
