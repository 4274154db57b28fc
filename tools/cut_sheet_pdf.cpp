// Writes the cut sheet of the start-up inputs as a PDF, through the same
// printer output as the print command's "Print to File (PDF)", for the page
// picture in the documentation.
//   cut_sheet_pdf OUTPUT.pdf [PANEL_PICTURE]
// Without a picture file it takes the embedded panel picture.
#include "pictures.h"

#include "core/calculator_state.h"
#include "core/recalculate.h"
#include "print/cut_sheet.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf [PANEL_PICTURE]\n", argv[0]);
        return 2;
    }

    QImage panel;
    const char* source = nullptr;
    if (argc == 3) {
        source = argv[2];
        if (!panel.load(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "cannot read the picture %s\n", argv[2]);
            return 1;
        }
    } else {
        source = panelPicturePath;
        panel = embeddedPicture(panelPicturePath);
    }

    CalculatorState state;
    initCalculatorState(state);
    recalculate(state);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    printer.setDocName(QString::fromStdString(captionText(state)));
    // A fixed moment keeps the picture the same from one run to the next.
    if (!paintCutSheet(printer, state, panel, cutSheetStamps(dateValueOf(2016, 4, 21, 9, 5, 3)))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // The PDF output reports success even when nothing was written.
    if (QFile(QString::fromLocal8Bit(argv[1])).size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(stderr, "wrote %s with %s\n", argv[1], source);
    return 0;
}
