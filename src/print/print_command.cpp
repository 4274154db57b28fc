#include "print/print_command.h"

#include "core/messages.h"
#include "core/recalculate.h"
#include "platform/atomic_save.h"
#include "print/cut_sheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

#include <optional>

namespace {

std::optional<Message> outcomeMessage(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::saved:
        break;
    case SaveOutcome::notSaved:
        return Message::printFileNotSaved;
    case SaveOutcome::savedUnconfirmed:
        return Message::printFileUnconfirmed;
    case SaveOutcome::damaged:
        return Message::printFileDamaged;
    }
    return std::nullopt;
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
        dialogs.showMessage(caption, messageText(Message::noBeltSpeedPrinting));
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
        if (const std::optional<Message> message = outcomeMessage(outcome))
            dialogs.showMessage(caption, messageText(*message));
        return;
    }
    // A page that cannot be started or finished at a printer ends the command silently.
    paintCutSheet(printer, state, panelPicture, stamps);
}
