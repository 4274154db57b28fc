#include "pictures.h"

#include "picture_layouts.h"

#include <QByteArray>
#include <QResource>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

QImage embeddedPicture(const char* resourcePath)
{
    const auto* layout = std::find_if(std::begin(pictureLayouts), std::end(pictureLayouts),
                                      [resourcePath](const PictureLayout& l) {
                                          return std::strcmp(l.path, resourcePath) == 0;
                                      });
    const QResource resource(QString::fromLatin1(resourcePath));
    if (layout == std::end(pictureLayouts) || !resource.isValid())
        return {};
    const qsizetype size = layout->bytesPerLine * layout->height;

    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        if (resource.size() != size)
            return {};
        const QImage view(resource.data(), layout->width, layout->height, layout->bytesPerLine, layout->format);
        // QImage asks for pixels on a 4-byte boundary. rcc keeps them there,
        // as every picture file is a multiple of 4 bytes long; else a copy.
        return reinterpret_cast<std::uintptr_t>(resource.data()) % 4 == 0 ? view : view.copy();
    }

    // The 2x set is stored compressed: the image owns the unpacked bytes.
    auto pixels = std::make_unique<QByteArray>(resource.uncompressedData());
    if (pixels->size() != size)
        return {};
    const QImage image(
        reinterpret_cast<const uchar*>(pixels->constData()), layout->width, layout->height, layout->bytesPerLine,
        layout->format, [](void* owned) { delete static_cast<QByteArray*>(owned); }, pixels.get());
    pixels.release();
    return image;
}
