#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Never the operator's display or desktop theme, even when listing the tests.
#ifdef TRANCHEX_TEST_SCREENS
    // The offscreen platform's screens as the suite describes them.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRANCHEX_TEST_SCREENS);
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
