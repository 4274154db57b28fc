// The knife buttons' pictures cover the whole face inside the button's frame,
// in every suite: ratio 1, 2 and 1.5, where the picture's edges fall inside
// device pixels.

#include "window_harness.h"

#include <QGuiApplication>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

QImage grabbed(QWidget* widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// Counts the lines from one edge that are the frame: as the first line, in a
// button with no picture.
int frameLines(int count, const std::function<bool(int)>& sameAsFirst)
{
    int line = 1;
    while (line < count && sameAsFirst(line))
        ++line;
    return line;
}

TEST(ButtonFaceTest, KnifePicturesLeaveNoLineOfTheFaceInsideTheFrame)
{
    WindowHarness h;
    for (const ControlId id : {ControlId::knifeDownButton, ControlId::knifeUpButton}) {
        auto* button = h.widget<QPushButton>(id);
        // The same button without a picture shows the frame and the face alone.
        QPushButton bare(button->parentWidget());
        bare.setStyle(button->style());
        bare.setGeometry(button->geometry());
        bare.show();
        const QImage shown = grabbed(button);
        const QImage face = grabbed(&bare);
        ASSERT_EQ(shown.size(), face.size());
        const int width = shown.width();
        const int height = shown.height();

        // Rows across the middle half, columns down it, clear of the corners.
        const auto rowOf = [&](const QImage& image, int y) { return image.copy(width / 4, y, width / 2, 1); };
        const auto columnOf = [&](const QImage& image, int x) { return image.copy(x, height / 4, 1, height / 2); };
        const int top = frameLines(height, [&](int y) { return rowOf(face, y) == rowOf(face, 0); });
        const int bottom = frameLines(height,
                                      [&](int y) { return rowOf(face, height - 1 - y) == rowOf(face, height - 1); });
        const int left = frameLines(width, [&](int x) { return columnOf(face, x) == columnOf(face, 0); });
        const int right = frameLines(width,
                                     [&](int x) { return columnOf(face, width - 1 - x) == columnOf(face, width - 1); });

        const std::string name = button->objectName().toStdString();
        for (int y = top; y < height - bottom; ++y)
            EXPECT_FALSE(rowOf(shown, y) == rowOf(face, y))
                << name << ": device row " << y << " of " << height << " shows the face, at ratio "
                << qGuiApp->devicePixelRatio();
        for (int x = left; x < width - right; ++x)
            EXPECT_FALSE(columnOf(shown, x) == columnOf(face, x))
                << name << ": device column " << x << " of " << width << " shows the face, at ratio "
                << qGuiApp->devicePixelRatio();
    }
}

} // namespace
