#include "ui/event_source.h"

#include "control_id_print.h"
#include "event_type_print.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::string entry(ControlId control, EventType type)
{
    return ::testing::PrintToString(control) + " " + ::testing::PrintToString(type);
}

// Records what the handlers of a source were given, in order.
struct Recorder {
    std::vector<std::string> log;

    // The handlers hold a pointer to this recorder, so it must stay alive and in place while the
    // source may still dispatch.
    void attach(EventSource& source)
    {
        source.setHandlers([this](const ControlEvent& event) { log.push_back(entry(event.control, event.type)); },
                           [this] { log.push_back("close"); });
    }
};

TEST(EventSourceTest, QueuesInOrderAndDropsARepeatOfTheLastWaiting)
{
    EventSource source;
    // Raised before there is a handler: they wait for it.
    source.raise(ControlId::bladeCountField, EventType::up);
    // This up equals the last one waiting and is dropped. The up raised after the down is kept, so
    // four raises leave three entries.
    source.raise(ControlId::bladeCountField, EventType::up);
    source.raise(ControlId::bladeCountField, EventType::down);
    source.raise(ControlId::bladeCountField, EventType::up);
    // Turning the loop with no handler set must neither deliver nor lose what waits.
    QApplication::processEvents();
    EXPECT_TRUE(source.pending());

    Recorder recorder;
    recorder.attach(source);
    QApplication::processEvents();
    const std::vector<std::string> expected = {entry(ControlId::bladeCountField, EventType::up),
                                               entry(ControlId::bladeCountField, EventType::down),
                                               entry(ControlId::bladeCountField, EventType::up)};
    EXPECT_EQ(recorder.log, expected);
    EXPECT_FALSE(source.pending());

    // Once taken, the same event may be queued again.
    source.raise(ControlId::bladeCountField, EventType::up);
    QApplication::processEvents();
    EXPECT_EQ(recorder.log.size(), 4u);
}

// A held button's repeats are steps of their own: none is dropped, neither
// beside another repeat nor beside the click at the button's release that
// may follow it before the loop runs. Ordinary equal events still merge.
struct Raising {
    const char* name;
    std::vector<bool> repeats; // one click of the knife-up button each; true: a repeat
    std::size_t handled;
};

void PrintTo(const Raising& row, std::ostream* os) { *os << row.name; }

class EqualEventsTest : public ::testing::TestWithParam<Raising> {};

TEST_P(EqualEventsTest, RepeatsAreNeverMerged)
{
    EventSource source;
    Recorder recorder;
    recorder.attach(source);
    for (const bool repeat : GetParam().repeats) {
        if (repeat)
            source.raiseRepeat(ControlId::knifeUpButton, EventType::click);
        else
            source.raise(ControlId::knifeUpButton, EventType::click);
    }
    QApplication::processEvents();
    EXPECT_EQ(recorder.log,
              std::vector<std::string>(GetParam().handled, entry(ControlId::knifeUpButton, EventType::click)));
}

INSTANTIATE_TEST_SUITE_P(Sequences, EqualEventsTest,
                         ::testing::Values(Raising{"TwoClicks", {false, false}, 1},
                                           Raising{"TwoRepeats", {true, true}, 2},
                                           Raising{"RepeatThenReleaseClick", {true, false}, 2},
                                           Raising{"ClickThenRepeat", {false, true}, 2},
                                           Raising{"RepeatThenTwoClicks", {true, false, false}, 2}),
                         [](const ::testing::TestParamInfo<Raising>& row) { return row.param.name; });

// The handler runs from Qt's loop, never inside the notification that raised
// the event: a widget's signal has finished before its event is dispatched.
TEST(EventSourceTest, HandlersRunFromQtsLoopNotFromRaise)
{
    EventSource source;
    Recorder recorder;
    recorder.attach(source);
    source.raise(ControlId::saveButton, EventType::click);
    EXPECT_TRUE(recorder.log.empty());

    QEventLoop loop;
    // The zero timer ends the loop again; the event has to be delivered within that short run.
    QTimer::singleShot(0, &loop, [&loop] { loop.quit(); });
    loop.exec();
    EXPECT_EQ(recorder.log, std::vector<std::string>{entry(ControlId::saveButton, EventType::click)});
}

TEST(EventSourceTest, ProgramWritesRaiseNothing)
{
    EventSource source;
    {
        // The guard works for the length of its block. What is raised under it is discarded, not
        // held back: nothing is pending once the guard is gone, and the same event raised
        // afterwards is accepted.
        EventSource::ProgramWrite guard(source);
        source.raise(ControlId::sliceTenthsSlider, EventType::click);
    }
    EXPECT_FALSE(source.pending());
    source.raise(ControlId::sliceTenthsSlider, EventType::click);
    EXPECT_TRUE(source.pending());
}

// A handler that runs Qt's events (as a modal dialog does) is not entered a
// second time: what is raised meanwhile follows once it has returned.
TEST(EventSourceTest, AHandlersNestedLoopStartsNoSecondDispatch)
{
    EventSource source;
    std::vector<std::string> log;
    // Counts the handler calls in progress. A nested dispatch would log "at depth 2" and put the
    // second button's lines between the begin and end of the first.
    int depth = 0;
    source.setHandlers(
        [&](const ControlEvent& event) {
            ++depth;
            log.push_back("begin " + entry(event.control, event.type) + " at depth " + std::to_string(depth));
            if (event.control == ControlId::printButton) {
                source.raise(ControlId::knifeUpButton, EventType::click);
                QEventLoop dialog;
                // The nested loop runs for 20 ms, which gives the event raised just before a
                // chance to be dispatched too early.
                QTimer::singleShot(20, &dialog, [&dialog] { dialog.quit(); });
                dialog.exec();
            }
            log.push_back("end " + entry(event.control, event.type));
            --depth;
        },
        {});
    source.raise(ControlId::printButton, EventType::click);
    QApplication::processEvents();

    const std::vector<std::string> expected = {
        "begin " + entry(ControlId::printButton, EventType::click) + " at depth 1",
        "end " + entry(ControlId::printButton, EventType::click),
        "begin " + entry(ControlId::knifeUpButton, EventType::click) + " at depth 1",
        "end " + entry(ControlId::knifeUpButton, EventType::click),
    };
    EXPECT_EQ(log, expected);
}

TEST(EventSourceTest, CloseRequestKeepsTheWindowAndFollowsTheEventsBeforeIt)
{
    EventSource source;
    Recorder recorder;
    recorder.attach(source);
    QWidget window;
    source.watchClose(&window);
    window.show();
    source.raise(ControlId::knifeUpButton, EventType::click);
    // A refused close returns false and leaves the window visible; the request itself waits behind
    // the click raised before it.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    QApplication::processEvents();
    // The second pass lets the close arrive in a later turn of the loop than the click.
    QApplication::processEvents();
    const std::vector<std::string> expected = {entry(ControlId::knifeUpButton, EventType::click), "close"};
    EXPECT_EQ(recorder.log, expected);
    EXPECT_FALSE(source.pending());
}

} // namespace
