#include "ui/event_source.h"

#include "control_id_print.h"
#include "event_type_print.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(EventSourceTest, QueuesInOrderAndDropsARepeatOfTheLastWaiting)
{
    EventSource source;
    source.raise(ControlId::bladeCountField, EventType::up);
    source.raise(ControlId::bladeCountField, EventType::up);
    source.raise(ControlId::bladeCountField, EventType::down);
    source.raise(ControlId::bladeCountField, EventType::up);

    const EventType expected[] = {EventType::up, EventType::down, EventType::up};
    for (EventType type : expected) {
        const WaitResult result = source.wait(0);
        ASSERT_EQ(result.outcome, WaitOutcome::controlEvent);
        EXPECT_EQ(result.event.control, ControlId::bladeCountField);
        EXPECT_EQ(result.event.type, type);
    }
    EXPECT_EQ(source.wait(0).outcome, WaitOutcome::nothing);

    // Once taken, the same event may be queued again.
    source.raise(ControlId::bladeCountField, EventType::up);
    EXPECT_EQ(source.wait(0).outcome, WaitOutcome::controlEvent);
}

TEST(EventSourceTest, ProgramWritesRaiseNothing)
{
    EventSource source;
    {
        EventSource::ProgramWrite guard(source);
        source.raise(ControlId::sliceTenthsSlider, EventType::click);
    }
    EXPECT_FALSE(source.pending());
    source.raise(ControlId::sliceTenthsSlider, EventType::click);
    EXPECT_TRUE(source.pending());
}

TEST(EventSourceTest, WaitEndsAfterItsTimeOutOrAtAnEvent)
{
    EventSource source;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(source.wait(50).outcome, WaitOutcome::nothing);
    EXPECT_GE(clock.elapsed(), 45);

    // An event raised by Qt while waiting ends the wait at once.
    QTimer::singleShot(10, [&source] { source.raise(ControlId::saveButton, EventType::click); });
    clock.restart();
    const WaitResult result = source.wait(5000);
    EXPECT_EQ(result.outcome, WaitOutcome::controlEvent);
    EXPECT_EQ(result.event.control, ControlId::saveButton);
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST(EventSourceTest, CloseRequestKeepsTheWindow)
{
    EventSource source;
    QWidget window;
    source.watchClose(&window);
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(source.wait(0).outcome, WaitOutcome::closeRequest);
    EXPECT_EQ(source.wait(0).outcome, WaitOutcome::nothing);
}

} // namespace
