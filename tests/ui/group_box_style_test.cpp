#include "ui/group_box_style.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every row filter the format has: Qt's writer picks them per row, and a
// picture of noise, gradients and flat runs makes it use several.
TEST(GroupBoxStyleTest, PngDecodesAsQtsReaderDoes)
{
    QImage mixed(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < mixed.height(); ++y)
        for (int x = 0; x < mixed.width(); ++x)
            mixed.setPixel(x, y,
                           y < 8 ? qRgba((x * 97 + y * 31) % 256, (x * x + y) % 256, (y * 53) % 256, (x * 7) % 256)
                                 : qRgba(x * 6, y * 11, 200, y < 16 ? 255 : 128));
    QFile fusion(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    ASSERT_TRUE(fusion.open(QIODevice::ReadOnly));
    for (const QByteArray& bytes : {fusion.readAll(), pngOf(mixed)}) {
        const QImage ours = decodeRgbaPng(bytes);
        const QImage qts = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(ours.isNull());
        EXPECT_EQ(ours, qts);
    }
}

TEST(GroupBoxStyleTest, OtherBytesAreNoPicture)
{
    QImage opaque(4, 4, QImage::Format_RGB888);
    opaque.fill(Qt::red);
    const QByteArray rgba = pngOf(QImage(4, 4, QImage::Format_ARGB32));
    const QByteArray cases[] = {QByteArray(), QByteArray("\x89PNG\r\n\x1a\n"), pngOf(opaque),
                                rgba.left(rgba.size() / 2), QByteArray(200, 'x')};
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(decodeRgbaPng(bytes).isNull()) << bytes.size();
}

QImage grab(QStyle* style, const QString& title)
{
    QGroupBox box(title);
    box.setFont(qApp->font());
    if (style != nullptr)
        box.setStyle(style);
    box.resize(200, 80);
    return box.grab().toImage();
}

// The frame looks exactly as Fusion draws it, with and without a caption.
TEST(GroupBoxStyleTest, FramesLookAsFusionsOwn)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QObject owner;
    GroupBoxFrameStyle* ours = GroupBoxFrameStyle::forApplicationStyle(&owner);
    ASSERT_NE(ours, nullptr) << "the tests run with Fusion";
    for (const QString& title : {QStringLiteral("Berechnung / Calculation"), QString()}) {
        const QImage expected = grab(fusion.get(), title);
        EXPECT_EQ(grab(ours, title), expected) << title.toStdString();
    }
}

} // namespace
