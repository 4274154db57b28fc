/*
 * Checks dates held as seconds since 1970 on the local clock's face, without a time zone.
 * dateValueOf makes them from fields, localDateValue and currentDate from the system's time, and
 * formatDate writes them through a mask. Most local results are judged by the text formatDate
 * makes of them, so a fault there shows in those tests too. Local time depends on the process-wide
 * TZ variable, so a test that needs a certain zone holds a TimeZone object while it runs. Anything
 * that is no date becomes invalidDate, which is written as zeros.
 */
#include "core/date_stamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The same date twice, day first and then month first, so a mix-up of the two shows up.
const char* const dateMask = "%dd.%mm.%yyyy / %mm/%dd/%yyyy";
const char* const timeMask = "%hh:%ii:%ss";

// Tokens are read in either case and the longest one wins: "%yyyyy" is the four-digit year and a
// plain "y", while "%yyy" is the two-digit year and a "y". A percent sign that starts no token is
// copied, so in "%%ss" the first stays and the second begins the seconds. One second past the end
// of 9999 is no longer a date and gives zeros.
TEST(FormatDateTest, MasksAndTokens)
{
    const DateValue april21 = dateValueOf(2016, 4, 21, 9, 5, 3);
    const struct {
        const char* mask;
        DateValue date;
        const char* text;
    } cases[] = {
        {dateMask, april21, "21.04.2016 / 04/21/2016"},
        {timeMask, april21, "09:05:03"},
        {"%DD.%MM.%YY", april21, "21.04.16"},
        {"%yyy", april21, "16y"},
        {"%q", april21, "%q"},
        {"%%ss", april21, "%03"},
        {"50%", april21, "50%"},
        {"", april21, ""},
        {"%Ii%hH", april21, "0509"},
        {"%yyyyy", april21, "2016y"},
        {"%ss%ss", april21, "0303"},
        {timeMask, dateValueOf(2016, 4, 21, 0, 0, 0), "00:00:00"},
        {timeMask, dateValueOf(2016, 4, 21, 23, 59, 59), "23:59:59"},
        {dateMask, dateValueOf(2016, 2, 29, 12, 0, 0), "29.02.2016 / 02/29/2016"},
        {"%yy", dateValueOf(2000, 1, 1, 0, 0, 0), "00"},
        {"%yy", dateValueOf(2009, 6, 1, 0, 0, 0), "09"},
        {dateMask, dateValueOf(2038, 1, 19, 3, 14, 8), "19.01.2038 / 01/19/2038"},
        {dateMask, dateValueOf(2106, 2, 7, 6, 28, 16), "07.02.2106 / 02/07/2106"},
        {dateMask, dateValueOf(9999, 12, 31, 23, 59, 59), "31.12.9999 / 12/31/9999"},
        {dateMask, dateValueOf(1, 1, 1, 0, 0, 0), "01.01.0001 / 01/01/0001"},
        {dateMask, dateValueOf(1969, 12, 31, 23, 59, 59), "31.12.1969 / 12/31/1969"},
        {dateMask, dateValueOf(1900, 2, 28, 0, 0, 0), "28.02.1900 / 02/28/1900"},
        {dateMask, dateValueOf(2000, 2, 29, 0, 0, 0), "29.02.2000 / 02/29/2000"},
        // Either side of a 400-year cycle's start.
        {dateMask, dateValueOf(2000, 1, 1, 0, 0, 0) - 1, "31.12.1999 / 12/31/1999"},
        {dateMask, dateValueOf(2399, 12, 31, 23, 59, 59) + 1, "01.01.2400 / 01/01/2400"},
        {dateMask, dateValueOf(1600, 1, 1, 0, 0, 0) - 1, "31.12.1599 / 12/31/1599"},
        {dateMask, invalidDate, "00.00.0000 / 00/00/0000"},
        {timeMask, invalidDate, "00:00:00"},
        {dateMask, dateValueOf(9999, 12, 31, 23, 59, 59) + 1, "00.00.0000 / 00/00/0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDate(c.mask, c.date), c.text) << c.mask << " " << c.date;
}

TEST(DateValueTest, CountsSecondsFrom1970)
{
    EXPECT_EQ(dateValueOf(1970, 1, 1, 0, 0, 5), 5);
    EXPECT_EQ(dateValueOf(1970, 1, 2, 0, 0, 0), 86400);
    EXPECT_EQ(dateValueOf(2038, 1, 19, 3, 14, 7), 2147483647);
    EXPECT_EQ(dateValueOf(1969, 12, 31, 23, 59, 59), -1);
    EXPECT_EQ(dateValueOf(1, 1, 1, 0, 0, 0), -62135596800);
    EXPECT_EQ(dateValueOf(9999, 12, 31, 23, 59, 59), 253402300799);
    // -1 is a real date here, the last second of 1969, so it cannot double as the error value.
    EXPECT_NE(dateValueOf(1969, 12, 31, 23, 59, 59), invalidDate);
}

// Fields out of range are refused and not carried over: day 396 of January 2015 would otherwise
// pass for 31 January 2016. 1900 has no 29 February, being divisible by 100 but not by 400, and a
// leap second of 60 is refused too. Years run from 1 to 9999.
TEST(DateValueTest, RejectsFieldsThatAreNoDate)
{
    const struct {
        int year, month, day, hour, minute, second;
    } cases[] = {
        {2015, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2016, 4, 31, 0, 0, 0}, {2016, 13, 1, 0, 0, 0},
        {2016, 0, 1, 0, 0, 0},  {2016, 1, 0, 0, 0, 0},  {2016, 1, 1, 24, 0, 0}, {2016, 1, 1, 0, 60, 0},
        {2016, 1, 1, 0, 0, 60}, {0, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0}, {2015, 1, 396, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateValueOf(c.year, c.month, c.day, c.hour, c.minute, c.second), invalidDate)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
}

// Sets TZ, or removes it for nullptr. Windows' C library reads TZ too,
// through functions of its own, and removes a variable set to "".
void setTimeZone(const char* zone)
{
#ifdef _WIN32
    _putenv_s("TZ", zone != nullptr ? zone : "");
    _tzset();
#else
    if (zone != nullptr)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    // The C library may keep the zone it read earlier, so the change counts only after this call.
    tzset();
#endif
}

// Sets TZ for one test and restores it afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        // The pointer may become invalid once TZ is changed, so the text is copied before
        // setTimeZone runs.
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (hadOld_)
            old_ = old;
        setTimeZone(zone);
    }
    ~TimeZone() { setTimeZone(hadOld_ ? old_.c_str() : nullptr); }

private:
    // Tells a variable that was not set from one set to an empty text, which old_ alone could not.
    bool hadOld_ = false;
    std::string old_;
};

TEST(LocalDateValueTest, StoresTheLocalWallClock)
{
    // In TZ a positive offset lies west of Greenwich: EST5 is five hours behind UTC, so its row
    // adds 5 * 3600 to reach 00:00:05 local time, and CET-1 is one hour ahead, so its rows
    // subtract 3600.
    const struct {
        const char* zone;
        std::time_t moment;
        const char* date;
        const char* time;
    } cases[] = {
        // 1970-01-01 00:00:05 local time in each zone.
        {"UTC0", 5, "01.01.1970 / 01/01/1970", "00:00:05"},
        {"EST5", 5 + 5 * 3600, "01.01.1970 / 01/01/1970", "00:00:05"},
        {"CET-1", 86400 + 5 - 3600, "02.01.1970 / 01/02/1970", "00:00:05"},
        // Past the 32-bit limit.
        {"UTC0", 2147483648LL, "19.01.2038 / 01/19/2038", "03:14:08"},
        {"UTC0", 4102444800LL, "01.01.2100 / 01/01/2100", "00:00:00"},
#ifndef _WIN32
        // Windows reads no moment before 1970 and no summer time rule from TZ.
        {"CET-1", 5 - 3600, "01.01.1970 / 01/01/1970", "00:00:05"},
        // Summer and winter time in Berlin show the local clock's hour.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1467331200, "01.07.2016 / 07/01/2016", "02:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1451606400, "01.01.2016 / 01/01/2016", "01:00:00"},
#endif
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the former zone is back before the next row sets its
        // own.
        TimeZone zone(c.zone);
        const DateValue value = localDateValue(c.moment);
        EXPECT_EQ(formatDate(dateMask, value), c.date) << c.zone << " " << c.moment;
        EXPECT_EQ(formatDate(timeMask, value), c.time) << c.zone << " " << c.moment;
    }
    TimeZone cet("CET-1");
    // The value holds the local clock's reading, not the moment: 86405 - 3600 = 82805 in UTC is
    // 86405 on a clock one hour ahead.
    EXPECT_EQ(localDateValue(86405 - 3600), 86405);
}

TEST(LocalDateValueTest, YearsPast9999AreInvalid)
{
    TimeZone zone("UTC0");
    EXPECT_EQ(localDateValue(253402300800LL), invalidDate); // 10000-01-01
#ifndef _WIN32
    // The last second of 9999 is still a date, so the limit lies exactly between this moment and
    // the one above.
    EXPECT_EQ(formatDate(dateMask, localDateValue(253402300799LL)), "31.12.9999 / 12/31/9999");
#endif
}

// Windows' C library converts the moments from 1970 to early 3001 only.
TEST(LocalDateValueTest, MomentsTheSystemCannotConvertAreInvalid)
{
#ifdef _WIN32
    // A constant in place of #ifdef inside the table lets both platforms run the same four moments
    // with their own expected results.
    const bool windows = true;
#else
    const bool windows = false;
#endif
    const struct {
        std::time_t moment;
        const char* stamp; // "" for invalidDate
    } cases[] = {
        {0, "01.01.1970 00:00:00"},
        {32535244799LL, "01.01.3001 07:59:59"},
        {-1, windows ? "" : "31.12.1969 23:59:59"},
        {32535244800LL, windows ? "" : "01.01.3001 08:00:00"},
    };
    TimeZone zone("UTC0");
    for (const auto& c : cases) {
        const DateValue value = localDateValue(c.moment);
        if (*c.stamp == '\0')
            EXPECT_EQ(value, invalidDate) << c.moment;
        else
            EXPECT_EQ(formatDate("%dd.%mm.%yyyy %hh:%ii:%ss", value), c.stamp) << c.moment;
    }
}

TEST(CurrentDateTest, ReadsTheClockNow)
{
    // The clock may move to the next second between two readings, so the test brackets currentDate
    // between two and accepts either end.
    const std::time_t before = std::time(nullptr);
    const DateValue now = currentDate();
    const std::time_t after = std::time(nullptr);
    // Checked first, since invalidDate is no point in time and comparing it with the bounds would
    // say nothing useful.
    ASSERT_NE(now, invalidDate);
    const DateValue low = localDateValue(before);
    const DateValue high = localDateValue(after);
    EXPECT_GE(now, low);
    EXPECT_LE(now, high);
}

} // namespace
