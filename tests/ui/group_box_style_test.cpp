#include "ui/group_box_style.h"

#include "pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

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

// The embedded frame was taken from Fusion's picture when the assets were
// made; a Qt whose picture differs needs them made again.
TEST(GroupBoxStyleTest, FrameIsFusionsOwnPicture)
{
    const QImage fusion(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    ASSERT_FALSE(fusion.isNull());
    EXPECT_EQ(embeddedPicture(groupBoxFramePath).convertToFormat(QImage::Format_ARGB32),
              fusion.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
