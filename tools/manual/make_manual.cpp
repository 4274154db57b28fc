// Makes the operator's manual, a PDF, from its Markdown text and pictures
// taken of the program itself: the main window offscreen at its real size,
// light and dark, and the cut sheet painted by the print code. Also leaves
// the pictures as PNG files, which the tests compare with the PDF's.
//   make_manual MARKDOWN OUTPUT.pdf PICTURE_FOLDER SOURCE_DATE_EPOCH
#include "manual_document.h"
#include "manual_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHashSeed>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // The PDF writer keeps its fonts in a hash: a fixed seed, a fixed order.
    QHashSeed::setDeterministicGlobalSeed();
    // No display, and nothing of the desktop the build runs in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* setting : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(setting);
    // Qt dates the PDF by the clock in local time, in a form whose length
    // depends on the zone; in UTC it has one length, which the stamp replaces.
    qputenv("TZ", "UTC");
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s MARKDOWN OUTPUT.pdf PICTURE_FOLDER SOURCE_DATE_EPOCH\n", argv[0]);
        return 2;
    }
    // A build runs without a session: a runtime folder of its own.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication application(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QDir pictureFolder(QString::fromLocal8Bit(argv[3]));
    const std::int64_t moment = std::strtoll(argv[4], nullptr, 10);

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    useManualAppearance(application, false);
    std::vector<ManualPicture> pictures{{QStringLiteral("main-window.png"), mainWindowPicture()}};
    useManualAppearance(application, true);
    pictures.push_back({QStringLiteral("main-window-dark.png"), mainWindowPicture()});
    useManualAppearance(application, false);
    pictures.push_back({QStringLiteral("cut-sheet.png"), cutSheetPicture(moment), 0.7});

    if (!QDir().mkpath(pictureFolder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[3]);
        return 1;
    }
    for (const ManualPicture& picture : pictures) {
        if (!picture.image.save(pictureFolder.filePath(picture.name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pictureFolder.filePath(picture.name)));
            return 1;
        }
    }
    const QByteArray pdf = manualPdf(markdown, pictures, QStringLiteral("Tranchex RZ10 Bedienungsanleitung / Manual"),
                                     moment);
    QSaveFile file(output);
    if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
