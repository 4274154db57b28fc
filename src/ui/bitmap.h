#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a Windows bitmap into an image of its own, ready to paint.
// Uncompressed 24-bit and 8-bit bitmaps, the program's own pictures, are read
// directly, several times faster than Qt's general reader and without loading
// its plugins; any other bitmap goes to Qt's reader. A null image when the
// bytes are no bitmap.
QImage decodeBitmap(QByteArrayView bytes);

// An image painted straight from the bytes, which must outlive it: for an
// uncompressed 24-bit or 8-bit bitmap stored top-down with its pixels on a
// 4-byte boundary. Null for any other bytes.
QImage bitmapView(QByteArrayView bytes);

// The embedded picture at a resource path; null when missing.
QImage loadBitmap(const char* resourcePath);
