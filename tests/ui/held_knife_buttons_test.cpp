// A knife button held down steps the knife speed again and again, at the
// pace of the spin fields' arrows; a tap is one step, whatever presses it.
#include "window_harness.h"

#include "ui/spin_field.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointingDevice>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A push button takes a finger as the mouse events Qt makes of it.
void touchPress(QPushButton* button) { QTest::touchEvent(button, touchScreen()).press(0, button->rect().center()); }
void touchRelease(QPushButton* button) { QTest::touchEvent(button, touchScreen()).release(0, button->rect().center()); }
void mousePress(QPushButton* button) { QTest::mousePress(button, Qt::LeftButton); }
void mouseRelease(QPushButton* button) { QTest::mouseRelease(button, Qt::LeftButton); }
void spacePress(QPushButton* button) { QTest::keyPress(button, Qt::Key_Space); }
void spaceRelease(QPushButton* button) { QTest::keyRelease(button, Qt::Key_Space); }
void enterClick(QPushButton* button) { QTest::keyClick(button, Qt::Key_Return); }
void accessiblePress(QPushButton* button)
{
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

// How an operator puts a finger, the pointer or a key on a button and takes
// it off again; without a release the press is over at once.
struct Input {
    const char* name;
    void (*press)(QPushButton*);
    void (*release)(QPushButton*);
};

void PrintTo(const Input& input, std::ostream* os) { *os << input.name; }

std::string rowName(const ::testing::TestParamInfo<Input>& row) { return row.param.name; }

// What the spin fields' arrows wait before they repeat, and then between repeats.
struct Pace {
    int delay;
    int interval;
};

Pace spinArrowPace(const WindowHarness& h)
{
    const auto* spin = h.widget<SpinField>(ControlId::bladeCountField);
    return {spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, spin),
            spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, spin)};
}

// Qt's coarse timers may fire up to 5 % early, and the clock reads whole
// milliseconds; Qt's own pace for buttons (300 ms, then every 100) is still
// well below.
int earliest(int milliseconds) { return milliseconds * 9 / 10; }

// The button's clicks, and when each came after the press.
struct ButtonClicks {
    std::vector<qint64> whileDown; // milliseconds after the press
    int afterRelease = 0;
};

// A window whose knife button has the focus and its clicks and timer events counted.
struct Watched {
    WindowHarness h;
    QPushButton* button = nullptr;
    const Pace pace;
    QElapsedTimer sincePress;
    ButtonClicks clicks;
    int timers = 0; // timer events the button received while counted
    bool countTimers = false;

    explicit Watched(ControlId id) : button(h.widget<QPushButton>(id)), pace(spinArrowPace(h))
    {
        button->setFocus();
        h.run();
        h.dispatched.clear();
        QObject::connect(button, &QPushButton::clicked, [this] {
            if (button->isDown())
                clicks.whileDown.push_back(sincePress.elapsed());
            else
                ++clicks.afterRelease;
        });
        timerCounter.watched = this;
        button->installEventFilter(&timerCounter);
    }

    void press(const Input& input)
    {
        sincePress.start();
        input.press(button);
    }

    int steps() const { return std::abs(h.state.knifeSpeed - 75); }

    // Runs Qt's loop for a while: long enough for a repeat to come, would the
    // button still repeat.
    void runPastTheNextRepeat() { QTest::qWait(pace.delay + pace.interval); }

private:
    struct TimerCounter : QObject {
        Watched* watched = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Timer && watched->countTimers)
                ++watched->timers;
            return false;
        }
    } timerCounter;
};

class KnifeTapTest : public ::testing::TestWithParam<Input> {};

// One press and release is one step, and nothing keeps ticking afterwards:
// Qt's animated click (the accessible press) would otherwise leave the
// repeat timer waking the program for nothing.
TEST_P(KnifeTapTest, IsOneStepAndLeavesNoTimer)
{
    Watched w(ControlId::knifeDownButton);
    w.press(GetParam());
    if (GetParam().release != nullptr)
        GetParam().release(w.button);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.steps() != 0 && !w.h.main.events->pending(); }, 5000)) << "no step";
    w.countTimers = true;
    w.runPastTheNextRepeat();
    w.h.run();
    EXPECT_EQ(w.steps(), 1);
    EXPECT_EQ(w.h.dispatched, (std::vector<ControlEvent>{{ControlId::knifeDownButton, EventType::click}}));
    EXPECT_EQ(w.timers, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, KnifeTapTest,
                         ::testing::Values(Input{"Touch", touchPress, touchRelease},
                                           Input{"Mouse", mousePress, mouseRelease},
                                           Input{"Space", spacePress, spaceRelease},
                                           Input{"Enter", enterClick, nullptr},
                                           Input{"AccessiblePress", accessiblePress, nullptr}),
                         rowName);

class KnifeHoldTest : public ::testing::TestWithParam<Input> {};

// Held, the button steps once per repeat, first after the spin arrows' delay
// and then at their pace; the release is one step more and ends them.
TEST_P(KnifeHoldTest, RepeatsUntilReleased)
{
    Watched w(ControlId::knifeDownButton);
    w.press(GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.steps() >= 3; }, 10000))
        << "held for " << w.sincePress.elapsed() << " ms, " << w.steps() << " steps";
    EXPECT_TRUE(w.button->isDown());
    GetParam().release(w.button);
    w.h.run();
    const int stepsAtRelease = w.steps();
    w.runPastTheNextRepeat();
    w.h.run();

    const std::vector<qint64>& repeats = w.clicks.whileDown;
    ASSERT_GE(repeats.size(), 3u);
    EXPECT_GE(repeats.front(), earliest(w.pace.delay));
    EXPECT_GE((repeats.back() - repeats.front()) / static_cast<qint64>(repeats.size() - 1), earliest(w.pace.interval));
    EXPECT_EQ(w.clicks.afterRelease, 1);
    EXPECT_EQ(w.steps(), stepsAtRelease);
    // Every click one step, none merged with another.
    EXPECT_EQ(w.steps(), static_cast<int>(repeats.size()) + 1);
    EXPECT_EQ(w.h.dispatched.size(), repeats.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, KnifeHoldTest,
                         ::testing::Values(Input{"Touch", touchPress, touchRelease},
                                           Input{"Mouse", mousePress, mouseRelease},
                                           Input{"Space", spacePress, spaceRelease}),
                         rowName);

// The finger lifted while the last repeat's click still waits for the loop:
// the release's click is a step of its own, not taken for the repeat's.
TEST(KnifeHoldEdgesTest, ReleaseWhileARepeatWaitsIsAStepOfItsOwn)
{
    Watched w(ControlId::knifeUpButton);
    bool released = false;
    QObject::connect(w.button, &QPushButton::clicked, [&] {
        if (w.button->isDown() && !released) {
            released = true;
            touchRelease(w.button);
        }
    });
    touchPress(w.button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return released; }, 10000)) << "no repeat";
    w.h.run();
    EXPECT_EQ(w.h.state.knifeSpeed, 77);
    EXPECT_EQ(w.h.dispatched.size(), 2u);
}

// Held at a limit, the repeats keep coming and the clamp holds.
TEST(KnifeHoldEdgesTest, StopsAtTheLimit)
{
    Watched w(ControlId::knifeUpButton);
    w.h.state.knifeSpeed = 99;
    touchPress(w.button);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.clicks.whileDown.size() >= 3; }, 10000));
    touchRelease(w.button);
    w.h.run();
    EXPECT_EQ(w.h.state.knifeSpeed, 100);
    EXPECT_EQ(w.h.text(ControlId::knifeSpeedField), QString(5, QLatin1Char(' ')) + "100");
}

} // namespace
