// A maximise request on a window of fixed size: the window may grow while
// the platform calls it maximised, then asks for its normal state and takes
// its own size and limits again. The offscreen platform grants the request
// with the screen's size, as a Wayland compositor does.

#include "ui/fixed_size_windows.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class FixedSizeWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { keepFixedSizeWindows(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
};

TEST_F(FixedSizeWindowsTest, MaximisedFixedWindowReturnsToItsSizeAndLimits)
{
    QWidget window;
    window.setFixedSize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy states(window.windowHandle(), &QWindow::windowStateChanged);

    window.windowHandle()->setWindowStates(Qt::WindowMaximized);

    // Done once the limits are back, which waits for the platform's answer.
    QTRY_VERIFY_WITH_TIMEOUT(window.maximumSize() == QSize(300, 200) && states.count() >= 2, 5000);
    EXPECT_EQ(states.first().first().value<Qt::WindowState>(), Qt::WindowMaximized);
    EXPECT_EQ(window.windowHandle()->windowStates(), Qt::WindowNoState);
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.maximumSize(), QSize(300, 200));

    // And again: nothing is left over from the first time.
    window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_VERIFY_WITH_TIMEOUT(window.maximumSize() == QSize(300, 200) && states.count() >= 4, 5000);
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(window.size(), QSize(300, 200));
}

TEST_F(FixedSizeWindowsTest, ResizableWindowStaysMaximised)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.windowHandle()->setWindowStates(Qt::WindowMaximized);

    QTRY_VERIFY_WITH_TIMEOUT(window.size() != QSize(300, 200), 5000);
    QTest::qWait(50);
    EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
}

} // namespace
