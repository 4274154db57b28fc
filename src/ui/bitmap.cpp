#include "ui/bitmap.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t readLittleEndian(const char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(at[i]);
    return value;
}

QImage decodeUncompressed24(const QByteArray& bytes)
{
    constexpr int fileHeaderSize = 14;
    if (bytes.size() < fileHeaderSize + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    const char* data = bytes.constData();
    const std::uint32_t pixelOffset = readLittleEndian(data + 10, 4);
    const std::uint32_t infoSize = readLittleEndian(data + 14, 4);
    const auto width = static_cast<std::int32_t>(readLittleEndian(data + 18, 4));
    const auto height = static_cast<std::int32_t>(readLittleEndian(data + 22, 4));
    const std::uint32_t bitsPerPixel = readLittleEndian(data + 28, 2);
    const std::uint32_t compression = readLittleEndian(data + 30, 4);
    if (infoSize < 40 || bitsPerPixel != 24 || compression != 0 || width <= 0 || height == 0 || width > 32768
        || height > 32768 || height < -32768)
        return {};
    const bool bottomUp = height > 0;
    const int rows = bottomUp ? height : -height;
    const qsizetype stride = (static_cast<qsizetype>(width) * 3 + 3) / 4 * 4;
    if (pixelOffset > static_cast<std::uint32_t>(bytes.size()) || bytes.size() - pixelOffset < stride * rows)
        return {};

    QImage image(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        const auto* source = reinterpret_cast<const unsigned char*>(data + pixelOffset
                                                                    + stride * (bottomUp ? rows - 1 - y : y));
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

} // namespace

QImage decodeBitmap(const QByteArray& bytes)
{
    QImage image = decodeUncompressed24(bytes);
    if (image.isNull())
        image = QImage::fromData(bytes, "BMP");
    return image;
}

QImage loadBitmap(const char* resourcePath)
{
    QFile file(QString::fromLatin1(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeBitmap(file.readAll());
}
