#include "pixel_writers.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

bool writePixels(const QImage& picture, QImage::Format format, const char* formatName, const QDir& dir,
                 const char* name, QList<Layout>& layouts)
{
    const QImage image = picture.convertToFormat(format);
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    const qsizetype bytesPerLine = (rowBytes + 3) / 4 * 4;
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
        bytes.append(bytesPerLine - rowBytes, '\0');
    }
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!writeFile(path, bytes))
        return false;
    layouts.append({QString::fromLatin1(name), image.size(), bytesPerLine, formatName});
    std::printf("wrote %s (%dx%d, %s)\n", qPrintable(path), image.width(), image.height(), formatName);
    return true;
}

bool writeColour(const QImage& picture, const QDir& dir, const char* name, QList<Layout>& layouts)
{
    return writePixels(picture, QImage::Format_RGB888, "Format_RGB888", dir, name, layouts);
}

bool writeGrey(const QImage& picture, const QDir& dir, const char* name, QList<Layout>& layouts)
{
    return writePixels(picture, QImage::Format_Grayscale8, "Format_Grayscale8", dir, name, layouts);
}

bool writeLayouts(const QList<Layout>& layouts, const QDir& dir)
{
    QByteArray text = "// Written by make_assets with the pictures; do not edit.\n"
                      "#pragma once\n\n"
                      "#include <QImage>\n\n"
                      "// How the raw pixels of an embedded picture lie: rows top-down, each\n"
                      "// bytesPerLine long.\n"
                      "struct PictureLayout {\n"
                      "    const char* path;\n"
                      "    int width;\n"
                      "    int height;\n"
                      "    qsizetype bytesPerLine;\n"
                      "    QImage::Format format;\n"
                      "};\n\n"
                      "inline constexpr PictureLayout pictureLayouts[] = {\n";
    for (const Layout& l : layouts)
        text += QStringLiteral("    {\":/pictures/%1\", %2, %3, %4, QImage::%5},\n")
                    .arg(l.name)
                    .arg(l.size.width())
                    .arg(l.size.height())
                    .arg(l.bytesPerLine)
                    .arg(QLatin1String(l.format))
                    .toLatin1();
    text += "};\n";
    const QString path = dir.filePath(QStringLiteral("picture_layouts.h"));
    if (!writeFile(path, text))
        return false;
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

bool writeIco(const QList<QImage>& images, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            std::fprintf(stderr, "make_assets: cannot encode a %dx%d picture for %s\n", image.width(), image.height(),
                         qPrintable(path));
            return false;
        }
        pngs.append(buffer.data());
    }

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Reserved, an icon (not a cursor), the number of pictures.
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A stored 0 stands for 256. No palette, a reserved byte, one plane,
        // 32 bits per pixel.
        out << quint8(images[i].width() % 256) << quint8(images[i].height() % 256) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), int(png.size()));

    if (!writeFile(path, ico))
        return false;
    std::printf("wrote %s (%lld sizes)\n", qPrintable(path), static_cast<long long>(images.size()));
    return true;
}

bool writeIconPng(const QImage& image, const QDir& dir, const QString& name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!QDir().mkpath(QFileInfo(dir.filePath(name)).path()) || !image.save(&buffer, "PNG")) {
        std::fprintf(stderr, "make_assets: cannot make %s\n", qPrintable(name));
        return false;
    }
    if (!writeFile(dir.filePath(name), buffer.data()))
        return false;
    std::printf("wrote %s\n", qPrintable(dir.filePath(name)));
    return true;
}
