#include "ui/bitmap.h"

#include "pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QResource>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

QByteArray resourceBytes(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Every embedded picture decodes to exactly the pixels Qt's own reader gives.
TEST(BitmapTest, EmbeddedPicturesMatchQtsReader)
{
    for (const char* path : {panelPicturePath, knifeDownPicturePath, knifeUpPicturePath, machinePicturePath,
                             qrPicturePath, iconPicturePath}) {
        const QByteArray bytes = resourceBytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << path;
        const QImage ours = decodeBitmap(bytes);
        const QImage qts = QImage::fromData(bytes, "BMP");
        ASSERT_FALSE(qts.isNull()) << path;
        EXPECT_TRUE(samePixels(ours, qts)) << path;
    }
}

// Odd widths need row padding; a top-down bitmap has a negative height.
TEST(BitmapTest, PaddingAndRowOrder)
{
    QImage source(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y, qRgb(40 * x, 80 * y, 7 + x + y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "BMP"));
    EXPECT_TRUE(samePixels(decodeBitmap(bytes), source));

    // Flip the rows and the sign of the height: the same picture, stored top-down.
    const int offset = 54;
    const int stride = 16;
    QByteArray topDown = bytes;
    for (int y = 0; y < 3; ++y)
        topDown.replace(offset + y * stride, stride, bytes.mid(offset + (2 - y) * stride, stride));
    const qint32 negative = -3;
    std::memcpy(topDown.data() + 22, &negative, 4);
    EXPECT_TRUE(samePixels(decodeBitmap(topDown), source));
}

TEST(BitmapTest, DamagedBytes)
{
    const QByteArray cases[] = {QByteArray(), QByteArray("BM"), QByteArray(100, 'x')};
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(decodeBitmap(bytes).isNull()) << bytes.size();
    EXPECT_TRUE(loadBitmap(":/pictures/missing.bmp").isNull());

    // A cut-off picture is left to Qt's lenient reader; it never reads past the end.
    const QByteArray panel = resourceBytes(panelPicturePath);
    for (const qsizetype length : {qsizetype(60), panel.size() / 2, panel.size() - 1}) {
        const QImage image = decodeBitmap(panel.left(length));
        EXPECT_TRUE(image.isNull() || image.size() == QSize(1181, 273)) << length;
    }
}

// The 1x pictures are painted from the program's own bytes: the image shows
// the embedded pixels themselves, the same as a decoded copy.
TEST(BitmapTest, EmbeddedPicturesArePaintedFromTheProgramsBytes)
{
    for (const char* path : {panelPicturePath, knifeDownPicturePath, knifeUpPicturePath, machinePicturePath,
                             qrPicturePath, iconPicturePath}) {
        const QResource resource(QString::fromLatin1(path));
        ASSERT_TRUE(resource.isValid()) << path;
        ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << path;
        const QByteArrayView bytes(resource.data(), resource.size());
        const QImage picture = loadBitmap(path);
        ASSERT_FALSE(picture.isNull()) << path;
        const auto* first = reinterpret_cast<const char*>(picture.constBits());
        EXPECT_TRUE(first >= bytes.data() && first < bytes.data() + bytes.size()) << path << " was copied";
        EXPECT_TRUE(samePixels(picture, decodeBitmap(bytes))) << path;
    }
}

// A view needs rows stored top-down from a 4-byte boundary; any other bitmap
// is decoded into an image of its own.
TEST(BitmapTest, ViewOnlyOfTopDownAlignedPixels)
{
    QImage source(5, 3, QImage::Format_RGB888);
    source.fill(qRgb(10, 20, 30));
    QByteArray bottomUp;
    QBuffer buffer(&bottomUp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "BMP"));
    EXPECT_TRUE(bitmapView(bottomUp).isNull());

    // Qt writes its pixels at offset 54: turned top-down they lie 2 bytes off
    // a boundary; moved to offset 56 they can be viewed.
    QByteArray topDown = bottomUp;
    const qint32 negative = -3;
    std::memcpy(topDown.data() + 22, &negative, 4);
    QByteArray aligned = topDown;
    aligned.insert(54, 2, '\0');
    const quint32 offset = 56;
    std::memcpy(aligned.data() + 10, &offset, 4);
    alignas(4) char storage[256];
    for (const auto& [bytes, viewable] : {std::pair(topDown, false), std::pair(aligned, true)}) {
        ASSERT_LE(bytes.size(), qsizetype(sizeof storage));
        std::memcpy(storage, bytes.constData(), std::size_t(bytes.size()));
        const QImage view = bitmapView(QByteArrayView(storage, bytes.size()));
        EXPECT_EQ(view.isNull(), !viewable) << bytes.size();
        if (viewable) {
            EXPECT_EQ(reinterpret_cast<const char*>(view.constBits()), storage + offset);
            EXPECT_TRUE(samePixels(view, source));
        }
    }
}

} // namespace
