// The pictures as they reach the screen, in the ratio-1 suite and the ratio-2
// suite alike: each control's grab holds the artwork drawn for the screen's
// device pixel ratio, pixel for pixel.

#include "window_harness.h"

#include "pictures.h"
#include "ui/image_view.h"

#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

QImage rgb32(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    result.setDevicePixelRatio(1);
    return result;
}

// Where `part` lies in `whole` pixel for pixel; nullopt when nowhere.
std::optional<QPoint> findIn(const QImage& whole, const QImage& part)
{
    for (int top = 0; top + part.height() <= whole.height(); ++top) {
        for (int left = 0; left + part.width() <= whole.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < part.height(); ++y)
                same = std::equal(reinterpret_cast<const QRgb*>(part.constScanLine(y)),
                                  reinterpret_cast<const QRgb*>(part.constScanLine(y)) + part.width(),
                                  reinterpret_cast<const QRgb*>(whole.constScanLine(top + y)) + left);
            if (same)
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

bool sharpScreen() { return qGuiApp->devicePixelRatio() > 1; }

TEST(PictureGrabTest, EachControlShowsTheArtworkForTheScreen)
{
    WindowHarness h;
    const struct {
        ControlId id;
        const char* path;
        const char* path2x;
    } cases[] = {
        {ControlId::panelImage, panelPicturePath, panelPicture2xPath},
        {ControlId::knifeDownButton, knifeDownPicturePath, knifeDownPicture2xPath},
        {ControlId::knifeUpButton, knifeUpPicturePath, knifeUpPicture2xPath},
        {ControlId::machineImage, machinePicturePath, machinePicture2xPath},
        {ControlId::qrImage, qrPicturePath, qrPicture2xPath},
    };
    for (const auto& c : cases) {
        QWidget* w = control(h.main, c.id);
        const char* path = sharpScreen() ? c.path2x : c.path;
        const QImage expected = rgb32(embeddedPicture(path));
        ASSERT_FALSE(expected.isNull()) << path;
        if (auto* view = qobject_cast<ImageView*>(w)) {
            const QImage shown = rgb32(view->grab(view->contentsRect()).toImage());
            EXPECT_EQ(shown.size(), expected.size()) << path;
            EXPECT_TRUE(shown == expected) << path << " differs in its pixels";
        } else {
            // The button is smaller than its icon, which it centres and cuts
            // off at the edges; the middle of the icon must be there whole.
            const QImage middle = expected.copy(
                QRect(expected.width() / 4, expected.height() / 4, expected.width() / 2, expected.height() / 2));
            const QImage shown = rgb32(w->grab().toImage());
            EXPECT_TRUE(findIn(shown, middle).has_value()) << path << " is not on the button pixel for pixel";
        }
    }
}

TEST(PictureGrabTest, WindowIconHasTheDrawingForTheScreen)
{
    WindowHarness h;
    const QIcon icon = h.main.window->windowIcon();
    QList<QSize> expectedSizes{QSize(27, 32)};
    if (sharpScreen())
        expectedSizes.append(QSize(54, 64));
    EXPECT_EQ(icon.availableSizes(), expectedSizes);
    const QImage expected = rgb32(embeddedPicture(sharpScreen() ? iconPicture2xPath : iconPicturePath));
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(rgb32(icon.pixmap(QSize(27, 32), qGuiApp->devicePixelRatio()).toImage()) == expected);
}

} // namespace
