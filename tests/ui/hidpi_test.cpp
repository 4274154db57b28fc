// The window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set by
// CTest for this executable): the layout stays in points, the pictures come
// from the 2x set, and the cut sheet keeps the 1x panel.

#include "window_harness.h"

#include "pictures.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(HiDpiTest, RunsAtRatioTwo) { ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2"; }

TEST(HiDpiTest, LayoutStaysInPointsAndThePrintedPanelIs1x)
{
    WindowHarness h;
    EXPECT_EQ(h.main.window->size(), QSize(windowWidth, windowHeight));
    const QImage panel = embeddedPicture(panelPicturePath);
    const QImage panel2x = embeddedPicture(panelPicture2xPath);
    ASSERT_EQ(panel2x.size(), panel.size() * 2);
    auto* view = qobject_cast<QFrame*>(control(h.main, ControlId::panelImage));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->contentsRect().size(), panel.size());
    EXPECT_EQ(control(h.main, ControlId::knifeDownButton)->property("iconSize").toSize(), QSize(90, 80));

    EXPECT_TRUE(h.main.pictures.panel == panel);
    EXPECT_TRUE(h.main.pictures.panel2x == panel2x);
}

} // namespace
