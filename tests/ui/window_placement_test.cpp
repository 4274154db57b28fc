// The main window centred on the device pixels of a 3840x2160 screen, at the
// scale factor CTest gives this suite (1, 1.5 or 2). The offscreen platform
// frames every window with 2 device pixels on each side.

#include "window_harness.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(WindowPlacementTest, InsideLiesWhereTheFrameIsCentredOnTheScreensPixels)
{
    // The inside in device pixels is 1205x565 times the ratio, rounded
    // (1808x848 at 1.5); the frame adds 4 each way, and its left or top
    // edge is (screen - frame) / 2, whole pixels, with the inside 2 further.
    const std::map<qreal, QPoint> insideAt{{1.0, {1317, 797}}, {1.5, {1016, 656}}, {2.0, {715, 515}}};
    const qreal ratio = qGuiApp->devicePixelRatio();
    ASSERT_EQ(insideAt.count(ratio), 1u) << "ratio " << ratio << ": run with QT_SCALE_FACTOR 1, 1.5 or 2";
    ASSERT_EQ(QGuiApplication::primaryScreen()->size() * ratio, QSize(3840, 2160));

    WindowHarness h;
    QPlatformWindow* native = h.main.window->windowHandle()->handle();
    ASSERT_NE(native, nullptr);
    ASSERT_EQ(native->frameMargins(), QMargins(2, 2, 2, 2));
    const QPoint expected = insideAt.at(ratio);
    // Placed once more when the frame is known, by a queued call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return native->geometry().topLeft() == expected; }, 2000))
        << "ratio " << ratio << ": inside at " << native->geometry().x() << "," << native->geometry().y()
        << ", expected " << expected.x() << "," << expected.y();
    EXPECT_EQ(native->geometry().size(), (QSizeF(1205, 565) * ratio).toSize());
}

} // namespace
