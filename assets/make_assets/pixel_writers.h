#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QDir;

// One line of picture_layouts.h per picture written.
struct Layout {
    QString name;
    QSize size;
    qsizetype bytesPerLine;
    const char* format;
};

// The picture's raw pixels in `format`, rows top-down, each padded with zeros
// to a 4-byte boundary: the form a QImage views in place, so the program
// paints them from its own bytes with nothing decoded or copied. Every file
// is then a multiple of 4 bytes long, which keeps the next one aligned too.
bool writePixels(const QImage& picture, QImage::Format format, const char* formatName, const QDir& dir,
                 const char* name, QList<Layout>& layouts);
bool writeColour(const QImage& picture, const QDir& dir, const char* name, QList<Layout>& layouts);
// The QR code is black and white: one grey byte a pixel.
bool writeGrey(const QImage& picture, const QDir& dir, const char* name, QList<Layout>& layouts);
bool writeLayouts(const QList<Layout>& layouts, const QDir& dir);
// An .ico file holding each picture as PNG, which Windows reads since Vista;
// the resource compiler takes it as it is.
bool writeIco(const QList<QImage>& images, const QDir& dir, const char* name);
bool writeIconPng(const QImage& image, const QDir& dir, const QString& name);
