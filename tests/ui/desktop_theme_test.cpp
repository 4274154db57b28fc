// The desktop the measures run under is the one its script set up: qt6ct's
// own style round Fusion and the colour scheme its settings name, so that
// the legibility measures beside it see what operators' desktops show.
#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

TEST(DesktopThemeTest, IsQt6ctWithItsSchemeOverFusion)
{
    const QByteArray scheme = qgetenv("TRANCHEX_QT6CT_SCHEME");
    ASSERT_FALSE(scheme.isEmpty()) << "run by tests/e2e/run-desktop-themes, which names the scheme";
    EXPECT_EQ(QApplication::style()->name().toStdString(), "qt6ct-style");
    EXPECT_TRUE(QApplication::style()->inherits("QProxyStyle"));
    // The scheme lists its colours in the order of the palette's roles.
    const QStringList colours = QSettings(QString::fromLocal8Bit(scheme), QSettings::IniFormat)
                                    .value("ColorScheme/active_colors")
                                    .toStringList();
    ASSERT_GT(colours.size(), QPalette::Window) << scheme.toStdString();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).name(QColor::HexArgb).toStdString(),
              colours.at(QPalette::Window).trimmed().toStdString());
}

} // namespace
