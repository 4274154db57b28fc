/*
 * Checks how googletest shows an event in its messages: by name, or as a number where there is
 * none.
 */
#include "event_type_print.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(EventTypePrintTest, PrintsTheNameOfEachEvent)
{
    const struct {
        EventType type;
        const char* name;
    } cases[] = {
        {EventType::click, "click"},   {EventType::up, "up"},       {EventType::down, "down"},
        {EventType::change, "change"}, {EventType::focus, "focus"}, {EventType::lostFocus, "lostFocus"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(::testing::PrintToString(c.type), c.name);
}

TEST(EventTypePrintTest, PrintsAValueWithoutANameAsANumber)
{
    EXPECT_EQ(::testing::PrintToString(static_cast<EventType>(7)), "EventType(7)");
}

TEST(EventTypePrintTest, AFailedComparisonNamesBothEvents)
{
    // The macro catches the failure it provokes and passes only if there is exactly one,
    // containing the given text. It takes one text, so the comparison runs once per name.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(EventType::focus, EventType::lostFocus), "Which is: focus");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(EventType::focus, EventType::lostFocus), "Which is: lostFocus");
}

} // namespace
