#include "platform/font_warm_up.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#if defined(__unix__) && !defined(__APPLE__)

// Qt's X11 connection takes the startup notification id out of the
// environment while it connects, the very time the reading runs: then
// there must be no reading ahead.
TEST(FontWarmUp, StartsOnlyWhereTheEnvironmentStaysAsItIs)
{
    struct Case {
        const char* startupId;
        bool started;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"launcher-1_TIME42", false}, Case{"", false}}) {
        if (c.startupId != nullptr)
            setenv("DESKTOP_STARTUP_ID", c.startupId, 1);
        else
            unsetenv("DESKTOP_STARTUP_ID");
        FontConfigWarmUp warmUp;
        EXPECT_EQ(warmUp.started(), c.started) << (c.startupId != nullptr ? c.startupId : "(unset)");
        warmUp.wait();
        EXPECT_FALSE(warmUp.started());
    }
    unsetenv("DESKTOP_STARTUP_ID");
}

// The thread reads in a locale of its own: the process's stays as set.
TEST(FontWarmUp, LeavesTheProcessLocaleAlone)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    FontConfigWarmUp warmUp;
    warmUp.wait();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

#endif
