/*
 * Encodes text with libqrencode into a matrix of modules, and draws such a matrix into a square
 * image. renderQr takes its scale from qrModulePixels, so asking for the module size beforehand
 * gives the size that is drawn.
 */
#include "qr_matrix.h"

#include <qrencode.h>

namespace {
constexpr int quietModules = 4;
constexpr int blackIndex = 0;
constexpr int whiteIndex = 255;
} // namespace

QrModules qrModules(const std::string& text)
{
    // Version 0 lets the library choose the size, and the last 1 keeps upper and lower case apart.
    // c_str() ends the text at its first zero byte.
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return {};
    const int n = code->width;
    QrModules modules(n, std::vector<bool>(n, false));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            modules[y][x] = (code->data[y * n + x] & 1) != 0; // bit 0 is the module colour
    QRcode_free(code);
    return modules;
}

int qrModulePixels(int moduleCount, int sidePixels)
{
    if (moduleCount <= 0)
        return 0;
    return sidePixels / (moduleCount + 2 * quietModules);
}

QImage renderQr(const QrModules& modules, int sidePixels)
{
    const int n = static_cast<int>(modules.size());
    const int module = qrModulePixels(n, sidePixels);
    if (module < 1)
        return {};

    QImage image(sidePixels, sidePixels, QImage::Format_Indexed8);
    // A full grey ramp: Qt writes palettes of up to 16 entries as 4-bit BMP.
    QList<QRgb> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[i] = qRgb(i, i, i);
    image.setColorTable(greys);
    image.fill(whiteIndex);

    // Pixels left over by the rounding widen the margin: 25 modules in 140 pixels are drawn 4
    // pixels wide, 140 / 33, and start at (140 - 100) / 2 = 20.
    const int origin = (sidePixels - n * module) / 2;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            if (!modules[row][col])
                continue;
            for (int dy = 0; dy < module; ++dy) {
                uchar* line = image.scanLine(origin + row * module + dy);
                for (int dx = 0; dx < module; ++dx)
                    line[origin + col * module + dx] = blackIndex;
            }
        }
    }
    return image;
}
