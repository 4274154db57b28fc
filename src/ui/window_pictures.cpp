/*
 * Holds the choice between the 1x and 2x drawings in one place, so that callers name only a role.
 * Loading fills the 2x set only above ratio 1, and the lookup for sharper drawings applies the
 * same limit to the application's ratio. A null image stands for "no picture" throughout, and the
 * icon builder takes a null 2x drawing as a sign to use the 1x one alone.
 */
#include "ui/window_pictures.h"

#include "pictures.h"

#include <QGuiApplication>
#include <QPixmap>

namespace {

// The 1x and 2x drawings of a role's picture.
struct Drawings {
    const QImage* picture;
    const QImage* sharper;
};

Drawings drawingsOf(const Pictures& pictures, PictureRole role)
{
    // Static, because its address leaves the function.
    static const QImage none;
    switch (role) {
    case PictureRole::panel:
        return {&pictures.panel, &pictures.panel2x};
    case PictureRole::knifeDown:
        return {&pictures.knifeDown, &pictures.knifeDown2x};
    case PictureRole::knifeUp:
        return {&pictures.knifeUp, &pictures.knifeUp2x};
    case PictureRole::machine:
        return {&pictures.machine, &pictures.machine2x};
    case PictureRole::qr:
        return {&pictures.qr, &pictures.qr2x};
    case PictureRole::none:
        break;
    }
    return {&none, &none};
}

} // namespace

// The reference points into the given set, which must outlive it, except for the role none.
const QImage& pictureFor(const Pictures& pictures, PictureRole role) { return *drawingsOf(pictures, role).picture; }

QImage sharperFor(const Pictures& pictures, PictureRole role)
{
    return qApp->devicePixelRatio() > 1 ? *drawingsOf(pictures, role).sharper : QImage();
}

QIcon iconOf(const QImage& picture, QImage sharper)
{
    QIcon icon(QPixmap::fromImage(picture));
    if (!sharper.isNull()) {
        // Marks the drawing as 2x, so 180 by 160 pixels count as 90 by 80. The parameter is a
        // copy; the caller's image keeps its ratio.
        sharper.setDevicePixelRatio(2);
        icon.addPixmap(QPixmap::fromImage(sharper));
    }
    return icon;
}

Pictures loadPictures() { return loadPictures(qApp->devicePixelRatio(), embeddedPicture); }

Pictures loadPictures(double devicePixelRatio, const std::function<QImage(const char*)>& decode)
{
    // The order must follow the first five fields of the struct.
    Pictures pictures{decode(panelPicturePath), decode(knifeDownPicturePath), decode(knifeUpPicturePath),
                      decode(machinePicturePath), decode(qrPicturePath)};
    // At ratio 1 the 2x set would only cost start-up time and memory.
    if (devicePixelRatio > 1) {
        pictures.panel2x = decode(panelPicture2xPath);
        pictures.knifeDown2x = decode(knifeDownPicture2xPath);
        pictures.knifeUp2x = decode(knifeUpPicture2xPath);
        pictures.machine2x = decode(machinePicture2xPath);
        pictures.qr2x = decode(qrPicture2xPath);
    }
    return pictures;
}
