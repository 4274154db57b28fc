#pragma once

#include <QImage>

#include <string>
#include <vector>

// Dark (true) and light modules of a QR symbol, row by row, without quiet zone.
using QrModules = std::vector<std::vector<bool>>;

// Encodes text as 8-bit data at error-correction level M, smallest fitting
// version. Returns an empty matrix if the encoder fails.
QrModules qrModules(const std::string& text);

// Largest whole-pixel module size that fits the symbol plus a four-module
// quiet zone on every side into a square of sidePixels.
int qrModulePixels(int moduleCount, int sidePixels);

// Draws the modules as exact squares of qrModulePixels(), centred on a white
// square of sidePixels, in an Indexed8 image whose 256-entry grey palette
// has black at index 0 and white at 255. Returns a null image if the symbol
// does not fit.
QImage renderQr(const QrModules& modules, int sidePixels);
