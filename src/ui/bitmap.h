#pragma once

#include <QImage>

class QByteArray;

// Decodes a Windows bitmap into an image ready to paint. Uncompressed 24-bit
// bitmaps, the program's own pictures, are read directly, several times
// faster than Qt's general reader; any other bitmap goes to Qt's reader.
// A null image when the bytes are no bitmap.
QImage decodeBitmap(const QByteArray& bytes);

// The embedded picture at a resource path, decoded; null when missing.
QImage loadBitmap(const char* resourcePath);
