#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Never the operator's display or desktop theme, even when listing the
    // tests; a suite built to measure a desktop keeps the one its script set up.
#if defined(TRANCHEX_TEST_ON_DESKTOP)
#elif defined(TRANCHEX_TEST_SCREENS)
    // The offscreen platform's screens as the suite describes them.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRANCHEX_TEST_SCREENS);
    qunsetenv("QT_QPA_PLATFORMTHEME");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
#endif
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
