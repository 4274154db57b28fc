// The knife buttons' pictures cover the whole button, its edge included, in
// every suite: ratios 1 and 2, and 1.25 and 1.5, where the picture's edges
// fall inside device pixels. The up arrow's picture is a row lower than the button.

#include "window_harness.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

QImage grabbed(QWidget* widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

void expectNoLineOfTheButtonShowing();

// The looks a desktop gives push buttons: Qt's default, a dark palette, and
// an application style sheet that draws their border.
struct Look {
    const char* name;
    bool dark;
    const char* styleSheet;
};

const Look looks[] = {
    {"default", false, ""},
    {"dark palette", true, ""},
    {"style sheet with a border", false, "QPushButton { border: 1px solid #ff00ff; }"},
};

class LookScope {
public:
    explicit LookScope(const Look& look) : saved_(QApplication::palette())
    {
        if (look.dark)
            QApplication::setPalette(QPalette(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20)));
        qApp->setStyleSheet(QString::fromLatin1(look.styleSheet));
    }
    ~LookScope()
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(saved_);
    }

private:
    QPalette saved_;
};

TEST(ButtonFaceTest, KnifePicturesLeaveNoLineOfTheButtonShowing)
{
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        LookScope scope(look);
        expectNoLineOfTheButtonShowing();
    }
}

void expectNoLineOfTheButtonShowing()
{
    WindowHarness h;
    for (const ControlId id : {ControlId::knifeDownButton, ControlId::knifeUpButton}) {
        auto* button = h.widget<QPushButton>(id);
        // The same button without a picture shows its edge and face alone.
        QPushButton bare(button->parentWidget());
        bare.setStyle(button->style());
        bare.setGeometry(button->geometry());
        bare.show();
        const QImage shown = grabbed(button);
        const QImage face = grabbed(&bare);
        ASSERT_EQ(shown.size(), face.size());
        const int width = shown.width();
        const int height = shown.height();

        // Rows across the middle half, columns down it, clear of the rounded corners.
        const auto rowOf = [&](const QImage& image, int y) { return image.copy(width / 4, y, width / 2, 1); };
        const auto columnOf = [&](const QImage& image, int x) { return image.copy(x, height / 4, 1, height / 2); };

        const std::string name = button->objectName().toStdString();
        for (int y = 0; y < height; ++y)
            EXPECT_FALSE(rowOf(shown, y) == rowOf(face, y))
                << name << ": device row " << y << " of " << height << " shows the bare button, at ratio "
                << qGuiApp->devicePixelRatio();
        for (int x = 0; x < width; ++x)
            EXPECT_FALSE(columnOf(shown, x) == columnOf(face, x))
                << name << ": device column " << x << " of " << width << " shows the bare button, at ratio "
                << qGuiApp->devicePixelRatio();
    }
}

} // namespace
