// Draws the program's pictures and writes their raw pixels, with
// picture_layouts.h to say how they lie (and the Windows icon as an .ico
// file), into the folder named on the command line. The results are
// committed; rerun this only to change a picture
// (cmake --build build --target remake_assets).

#include "drawn_pictures.h"
#include "pixel_writers.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing needs no screen; default to the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An application of widgets, so that Fusion's pictures are among the resources.
    QApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    const QImage qr = makeQr();
    if (qr.isNull()) {
        std::fprintf(stderr, "make_assets: QR encoding failed\n");
        return 1;
    }
    const QImage groupBoxFrame = fusionGroupBoxFrame();
    if (groupBoxFrame.isNull()) {
        std::fprintf(stderr, "make_assets: cannot read Fusion's group box frame\n");
        return 1;
    }

    // The @2x set is drawn, not enlarged, for screens of twice the pixels.
    QList<Layout> layouts;
    bool ok = true;
    ok = writeColour(makePanel(1), dir, "panel.pixels", layouts) && ok;
    ok = writeColour(makePanel(2), dir, "panel@2x.pixels", layouts) && ok;
    ok = writeColour(makeKnifeDown(1), dir, "knife_down.pixels", layouts) && ok;
    ok = writeColour(makeKnifeDown(2), dir, "knife_down@2x.pixels", layouts) && ok;
    ok = writeColour(makeKnifeUp(1), dir, "knife_up.pixels", layouts) && ok;
    ok = writeColour(makeKnifeUp(2), dir, "knife_up@2x.pixels", layouts) && ok;
    ok = writeColour(makeMachine(1), dir, "machine.pixels", layouts) && ok;
    ok = writeColour(makeMachine(2), dir, "machine@2x.pixels", layouts) && ok;
    ok = writeGrey(qr, dir, "qr.pixels", layouts) && ok;
    ok = writeGrey(doubled(qr), dir, "qr@2x.pixels", layouts) && ok;
    ok = writeColour(makeIcon(1), dir, "icon.pixels", layouts) && ok;
    ok = writeColour(makeIcon(2), dir, "icon@2x.pixels", layouts) && ok;
    ok = writePixels(groupBoxFrame, QImage::Format_RGBA8888, "Format_RGBA8888", dir, "group_box_frame.pixels", layouts)
         && ok;
    ok = ok && writeLayouts(layouts, dir);
    ok = writeIco({makeSquareIcon(16), makeSquareIcon(24), makeSquareIcon(32), makeSquareIcon(48), makeSquareIcon(256)},
                  dir, "icon.ico")
         && ok;
    // The desktop's icon theme asks for these sizes; software centres want 64 at least.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = writeIconPng(makeSquareIcon(size), dir, QStringLiteral("hicolor/%1.png").arg(size)) && ok;
    return ok ? 0 : 1;
}
