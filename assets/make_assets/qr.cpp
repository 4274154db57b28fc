/*
 * Makes the QR picture at 140 pixels and enlarges a picture to twice its size by repeating pixels,
 * which keeps module edges sharp.
 */
#include "drawing.h"
#include "drawn_pictures.h"
#include "qr_matrix.h"

#include <cstring>

QImage makeQr() { return renderQr(qrModules(webUrl), 140); }

QImage doubled(const QImage& image)
{
    QImage result(image.width() * 2, image.height() * 2, image.format());
    result.setColorTable(image.colorTable());
    // Needs a format of whole bytes per pixel, such as Indexed8.
    const int bytesPerPixel = image.depth() / 8;
    for (int y = 0; y < result.height(); ++y) {
        const uchar* source = image.constScanLine(y / 2);
        uchar* target = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x)
            std::memcpy(target + x * bytesPerPixel, source + (x / 2) * bytesPerPixel, std::size_t(bytesPerPixel));
    }
    return result;
}
