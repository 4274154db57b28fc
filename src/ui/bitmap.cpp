/*
 * Turns the bytes of a Windows bitmap into a QImage, by painting straight from them or by copying
 * them. Both ways start in layoutOf(), which checks headers and bounds once, so that decoded() and
 * bitmapView() can walk the pixels without checks of their own. loadBitmap() tries the view first
 * and decodes only where that gives a null image; decodeBitmap() leaves to Qt what layoutOf()
 * turns down. A Layout and a view both point into the caller's bytes and own no pixels.
 */
#include "ui/bitmap.h"

#include <QByteArray>
#include <QList>
#include <QResource>

#include <cstdint>
#include <optional>

namespace {

// Goes from the last byte down, so the highest lands on top: 18 00 (hex) gives 0x0018, 24. At most
// four bytes fit, and the caller makes sure they exist.
std::uint32_t readLittleEndian(const char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(at[i]);
    return value;
}

// Where the pixels of an uncompressed 24-bit or 8-bit (palette) bitmap lie.
struct Layout {
    int width = 0;
    int rows = 0;
    bool bottomUp = true;
    int bitsPerPixel = 0;
    qsizetype stride = 0;
    const unsigned char* pixels = nullptr;
    QList<QRgb> palette;
};

// Nothing for any other bitmap, or for bytes too short for their pixels.
std::optional<Layout> layoutOf(QByteArrayView bytes)
{
    constexpr int fileHeaderSize = 14;
    constexpr int infoHeaderSize = 40;
    // With 54 bytes present, every header field read below lies inside, the last being the palette
    // count at 46 to 49.
    if (bytes.size() < fileHeaderSize + infoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const char* data = bytes.data();
    const std::uint32_t pixelOffset = readLittleEndian(data + 10, 4);
    const std::uint32_t infoSize = readLittleEndian(data + 14, 4);
    const auto width = static_cast<std::int32_t>(readLittleEndian(data + 18, 4));
    // Signed, because a negative height marks rows stored top-down.
    const auto height = static_cast<std::int32_t>(readLittleEndian(data + 22, 4));
    const auto bitsPerPixel = static_cast<int>(readLittleEndian(data + 28, 2));
    const std::uint32_t compression = readLittleEndian(data + 30, 4);
    if (infoSize < infoHeaderSize || (bitsPerPixel != 24 && bitsPerPixel != 8) || compression != 0 || width <= 0
        || height == 0 || width > 32768 || height > 32768 || height < -32768)
        return std::nullopt;
    Layout layout;
    layout.width = width;
    layout.bottomUp = height > 0;
    layout.rows = layout.bottomUp ? height : -height;
    layout.bitsPerPixel = bitsPerPixel;
    // Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3) / 4 * 4 makes
    // 16.
    layout.stride = (static_cast<qsizetype>(width) * bitsPerPixel / 8 + 3) / 4 * 4;
    // The offset is tested first, so the remainder is never negative. The last row must have its
    // padding too.
    if (pixelOffset > static_cast<std::uint32_t>(bytes.size())
        || bytes.size() - pixelOffset < layout.stride * layout.rows)
        return std::nullopt;
    layout.pixels = reinterpret_cast<const unsigned char*>(data + pixelOffset);

    // The palette follows the headers: blue, green, red, unused per entry;
    // no count means all 256.
    if (bitsPerPixel == 8) {
        const std::uint32_t used = readLittleEndian(data + 46, 4);
        const std::uint32_t entries = used == 0 || used > 256 ? 256 : used;
        const std::uint32_t paletteStart = fileHeaderSize + infoSize;
        if (paletteStart > pixelOffset || (pixelOffset - paletteStart) / 4 < entries)
            return std::nullopt;
        // Always 256 entries, whatever the file's count, so that any pixel byte is a valid index
        // in decoded().
        layout.palette.resize(256, qRgb(0, 0, 0)); // an index past the palette paints black
        for (std::uint32_t i = 0; i < entries; ++i) {
            const auto* entry = reinterpret_cast<const unsigned char*>(data + paletteStart + 4 * i);
            layout.palette[i] = qRgb(entry[2], entry[1], entry[0]);
        }
    }
    return layout;
}

QImage decoded(const Layout& layout)
{
    QImage image(layout.width, layout.rows, QImage::Format_RGB32);
    for (int y = 0; y < layout.rows; ++y) {
        // Of three bottom-up rows, y = 0 reads stored row 2 and y = 2 reads row 0.
        const unsigned char* source = layout.pixels + layout.stride * (layout.bottomUp ? layout.rows - 1 - y : y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (layout.bitsPerPixel == 8) {
            for (int x = 0; x < layout.width; ++x)
                target[x] = layout.palette[source[x]];
        } else {
            for (int x = 0; x < layout.width; ++x, source += 3)
                target[x] = qRgb(source[2], source[1], source[0]);
        }
    }
    return image;
}

} // namespace

QImage decodeBitmap(QByteArrayView bytes)
{
    if (const std::optional<Layout> layout = layoutOf(bytes))
        return decoded(*layout);
    return QImage::fromData(bytes, "BMP");
}

QImage bitmapView(QByteArrayView bytes)
{
    const std::optional<Layout> layout = layoutOf(bytes);
    // Qt paints rows top-down from 4-byte boundaries.
    if (!layout || layout->bottomUp || reinterpret_cast<std::uintptr_t>(layout->pixels) % 4 != 0)
        return {};
    // BGR888 is the stored byte order, so no channel is swapped. The const pointer makes QImage
    // copy the pixels before any change instead of writing to them.
    QImage view(layout->pixels, layout->width, layout->rows, layout->stride,
                layout->bitsPerPixel == 8 ? QImage::Format_Indexed8 : QImage::Format_BGR888);
    if (layout->bitsPerPixel == 8)
        view.setColorTable(layout->palette);
    return view;
}

QImage loadBitmap(const char* resourcePath)
{
    const QResource resource(QString::fromLatin1(resourcePath));
    if (!resource.isValid())
        return {};
    // The 1x pictures are embedded uncompressed and laid out to be painted
    // from the program's own bytes: nothing is decoded or copied at start-up.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage view = bitmapView(QByteArrayView(resource.data(), resource.size()));
        if (!view.isNull())
            return view;
    }
    // Reached by compressed, bottom-up or misaligned pictures. The uncompressed data is a
    // temporary, so the image must own its pixels, as decodeBitmap()'s does.
    return decodeBitmap(resource.uncompressedData());
}
