// The operator's inputs through the real widgets: keys and clicks, then the
// loop's dispatch, recalculation and display.
#include "window_harness.h"

#include "core/recalculate.h"
#include "ui/spin_field.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

// Inputs changed behind the window's back, which only computing the results
// again shows: one blade in place of two.
CalculatorState withOneBladeUnseen(WindowHarness& h)
{
    h.state.bladeCount = 1;
    CalculatorState expected = h.state;
    recalculate(expected);
    EXPECT_EQ(expected.noBeltSpeed, 0);
    EXPECT_NE(expected.capacityText, h.state.capacityText);
    return expected;
}

TEST(OperatorInputTest, StartUpAndEveryControlEventComputeTheResults)
{
    WindowHarness h;
    // Showing the window raises no event; the start-up inputs' results are
    // shown before the first.
    EXPECT_EQ(h.startUpEvents, 0);
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), spaces(7) + "34");
    EXPECT_EQ(h.text(ControlId::capacityDisplay), spaces(5) + "1418");
    const CalculatorState expected = withOneBladeUnseen(h);
    QTest::mouseClick(h.widget(ControlId::beltSpeedDisplay), Qt::LeftButton);
    EXPECT_GE(h.run(), 1);
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay).toStdString(), expected.beltSpeedText);
    EXPECT_EQ(h.text(ControlId::capacityDisplay).toStdString(), expected.capacityText);
}

TEST(OperatorInputTest, TypingIntoTheKnifeField)
{
    WindowHarness h;
    auto* knife = h.widget<QLineEdit>(ControlId::knifeSpeedField);
    QTest::mouseClick(knife, Qt::LeftButton);
    h.run();
    knife->selectAll();
    QTest::keyClick(knife, Qt::Key_Backspace);
    QTest::keyClick(knife, Qt::Key_8);
    h.run();
    EXPECT_EQ(h.state.knifeSpeed, 15);
    EXPECT_EQ(knife->text(), "8");
    // Results follow at once: 5 mm x 2 blades at 15 % gives belt speed 7.
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), " #####");

    QTest::keyClick(knife, Qt::Key_0);
    h.run();
    EXPECT_EQ(h.state.knifeSpeed, 80);
    EXPECT_EQ(knife->text(), "80");
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), spaces(7) + "36");

    // A letter is refused, also while the field holds the padded text.
    QTest::keyClick(knife, Qt::Key_A);
    EXPECT_EQ(knife->text(), "80");
    QTest::keyClick(knife, Qt::Key_Tab);
    h.run();
    EXPECT_EQ(knife->text(), spaces(7) + "80");
    EXPECT_EQ(h.state.knifeSpeedText, (spaces(7) + "80").toStdString());
    knife->setFocus();
    knife->end(false);
    QTest::keyClick(knife, Qt::Key_X);
    QTest::keyClick(knife, Qt::Key_Space);
    QTest::keyClick(knife, Qt::Key_Minus);
    EXPECT_EQ(knife->text(), spaces(7) + "80");
    EXPECT_EQ(h.run(), 1); // the focus event only: the refused keys raised nothing
    EXPECT_EQ(h.dispatched.back().type, EventType::focus);
    // Digits are taken, also behind the leading blanks.
    QTest::keyClick(knife, Qt::Key_5);
    h.run();
    EXPECT_EQ(knife->text(), spaces(7) + "805");
    EXPECT_EQ(h.state.knifeSpeed, 100);
}

TEST(OperatorInputTest, KnifeButtonsStopAtTheLimits)
{
    WindowHarness h;
    for (int i = 0; i < 70; ++i) {
        QTest::mouseClick(h.widget(ControlId::knifeDownButton), Qt::LeftButton);
        h.run();
    }
    EXPECT_EQ(h.state.knifeSpeed, 15);
    EXPECT_EQ(h.text(ControlId::knifeSpeedField), spaces(7) + "15");
    for (int i = 0; i < 90; ++i) {
        QTest::mouseClick(h.widget(ControlId::knifeUpButton), Qt::LeftButton);
        h.run();
    }
    EXPECT_EQ(h.state.knifeSpeed, 100);
    EXPECT_EQ(h.text(ControlId::knifeSpeedField), spaces(5) + "100");
    QTest::mouseClick(h.widget(ControlId::knifeDownButton), Qt::LeftButton);
    h.run();
    EXPECT_EQ(h.text(ControlId::knifeSpeedField), spaces(7) + "99");
}

TEST(OperatorInputTest, SpinArrowsAndKeysStepWithinLimits)
{
    WindowHarness h;
    h.clickSpinArrow(ControlId::bladeCountField, true);
    h.run();
    EXPECT_EQ(h.text(ControlId::bladeCountField), "3");
    EXPECT_EQ(h.dispatched.back().type, EventType::up);

    auto* blades = h.widget<SpinField>(ControlId::bladeCountField);
    blades->setFocus();
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(blades, Qt::Key_Up);
        h.run();
    }
    EXPECT_EQ(h.text(ControlId::bladeCountField), "10");
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(blades, Qt::Key_Down);
        h.run();
    }
    EXPECT_EQ(h.text(ControlId::bladeCountField), "1");
    h.clickSpinArrow(ControlId::bladeCountField, false);
    h.run();
    EXPECT_EQ(h.text(ControlId::bladeCountField), "1");

    // The arrows change nothing by themselves: without the loop the text stays.
    h.clickSpinArrow(ControlId::sliceThicknessField, true);
    EXPECT_EQ(h.text(ControlId::sliceThicknessField), "5");
    h.run();
    EXPECT_EQ(h.text(ControlId::sliceThicknessField), "6");

    // Typing into a spin field is impossible.
    QTest::keyClicks(blades, "7");
    EXPECT_EQ(h.text(ControlId::bladeCountField), "1");
}

TEST(OperatorInputTest, TenthsSlidersComposeTheValue)
{
    WindowHarness h;
    auto* slider = h.widget<QSlider>(ControlId::sliceTenthsSlider);
    slider->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    h.run();
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(h.text(ControlId::sliceThicknessField), "5.3");
    EXPECT_EQ(h.state.sliceThickness, 5.3);
    h.clickSpinArrow(ControlId::sliceThicknessField, true);
    h.run();
    EXPECT_EQ(h.text(ControlId::sliceThicknessField), "6.3");

    auto* product = h.widget<QSlider>(ControlId::productTenthsSlider);
    product->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(product, Qt::Key_Right);
    h.run();
    EXPECT_EQ(h.text(ControlId::productOnBeltField), "4.5");
    EXPECT_EQ(h.state.productOnBelt, 4.5);
}

TEST(OperatorInputTest, ProgramWritesRaiseNoEvent)
{
    WindowHarness h;
    setFieldText(h.main, ControlId::knifeSpeedField, "42");
    setFieldText(h.main, ControlId::bladeCountField, "3");
    setSliderPosition(h.main, ControlId::sliceTenthsSlider, 7);
    showResults(h.main, h.state);
    EXPECT_EQ(h.run(), 0);
    EXPECT_EQ(h.widget<QSlider>(ControlId::sliceTenthsSlider)->value(), 7);

    // Nor do the handlers' own writes into the controls that started them.
    h.clickSpinArrow(ControlId::productOnBeltField, true);
    EXPECT_EQ(h.run(), 1);
}

TEST(OperatorInputTest, CapacityRedWhileThereIsNoBeltSpeed)
{
    WindowHarness h;
    const QColor normal = h.widget(ControlId::capacityDisplay)->palette().color(QPalette::Text);
    ASSERT_NE(normal, QColor(255, 0, 0));
    for (int i = 0; i < 8; ++i)
        h.clickSpinArrow(ControlId::bladeCountField, true), h.run();
    EXPECT_EQ(h.state.noBeltSpeed, 1);
    EXPECT_EQ(h.text(ControlId::capacityDisplay), "#####");
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), " #####");
    EXPECT_EQ(h.widget(ControlId::capacityDisplay)->palette().color(QPalette::Text), QColor(255, 0, 0));

    for (int i = 0; i < 8; ++i)
        h.clickSpinArrow(ControlId::bladeCountField, false), h.run();
    EXPECT_EQ(h.state.noBeltSpeed, 0);
    EXPECT_EQ(h.text(ControlId::capacityDisplay), spaces(5) + "1418");
    EXPECT_EQ(h.widget(ControlId::capacityDisplay)->palette().color(QPalette::Text), normal);
}

TEST(OperatorInputTest, ControlsWithoutActionStillRecompute)
{
    WindowHarness h;
    const CalculatorState expected = withOneBladeUnseen(h);
    QTest::mouseClick(h.widget(ControlId::machineImage), Qt::LeftButton);
    EXPECT_EQ(h.run(), 1);
    EXPECT_EQ(h.dispatched.back().control, ControlId::machineImage);
    EXPECT_EQ(h.text(ControlId::capacityDisplay).toStdString(), expected.capacityText);

    // The disabled panel picture raises nothing: the start-up results stay.
    WindowHarness fresh;
    withOneBladeUnseen(fresh);
    QTest::mouseClick(fresh.widget(ControlId::panelImage), Qt::LeftButton, Qt::NoModifier, QPoint(700, 250));
    EXPECT_EQ(fresh.run(), 0);
    EXPECT_EQ(fresh.text(ControlId::capacityDisplay), spaces(5) + "1418");
}

TEST(OperatorInputTest, LeavingTheKnifeFieldComesBeforeTheButtonsClick)
{
    WindowHarness h;
    bool saved = false;
    std::string knifeTextAtSave;
    h.commands.save = [&] {
        saved = true;
        knifeTextAtSave = fieldText(h.main, ControlId::knifeSpeedField);
    };
    auto* knife = h.widget<QLineEdit>(ControlId::knifeSpeedField);
    QTest::mouseClick(knife, Qt::LeftButton);
    knife->selectAll();
    QTest::keyClicks(knife, "9");
    QTest::mouseClick(h.widget(ControlId::saveButton), Qt::LeftButton);
    h.run();
    ASSERT_TRUE(saved);
    EXPECT_EQ(knifeTextAtSave, std::string(7, ' ') + "15");
}

// A command's modal dialog runs Qt's events; what is raised meanwhile waits
// until the command has ended.
TEST(OperatorInputTest, EventsDuringAModalDialogWaitForTheCommandsEnd)
{
    WindowHarness h;
    std::vector<std::string> log;
    h.commands.save = [&] {
        log.push_back("save begins");
        QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok, h.main.window.get());
        QTimer::singleShot(20, [&] {
            h.main.events->raise(ControlId::knifeUpButton, EventType::click);
            log.push_back("raised");
            box.accept();
        });
        box.exec();
        log.push_back("save ends at knife " + std::to_string(h.state.knifeSpeed));
    };
    QTest::mouseClick(h.widget(ControlId::saveButton), Qt::LeftButton);
    EXPECT_EQ(h.run(), 2);
    const std::vector<std::string> expected = {"save begins", "raised", "save ends at knife 75"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(h.state.knifeSpeed, 76);
    ASSERT_EQ(h.dispatched.size(), 2u);
    EXPECT_EQ(h.dispatched[1].control, ControlId::knifeUpButton);
}

// The program's own wiring: Qt's loop runs the events, and the close request
// ends it with status 0 once the events raised before it are handled. The
// window stays until the program releases it.
TEST(OperatorInputTest, CloseRequestEndsQtsLoopWithStatusZero)
{
    WindowHarness h;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);

    QTest::mouseClick(h.widget(ControlId::knifeUpButton), Qt::LeftButton);
    EXPECT_FALSE(h.main.window->close());
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(h.state.knifeSpeed, 76);
    EXPECT_EQ(h.text(ControlId::knifeSpeedField), spaces(7) + "76");
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), spaces(7) + "34");
    EXPECT_TRUE(h.main.window->isVisible());
}

TEST(OperatorInputTest, EqualEventsWaitingAreDispatchedOnce)
{
    WindowHarness h;
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(h.widget(ControlId::knifeUpButton), Qt::LeftButton);
    EXPECT_EQ(h.run(), 1);
    EXPECT_EQ(h.state.knifeSpeed, 76);
}

} // namespace

namespace {

// Opens the control's context menu as a right click does, notes the menu's
// entries and closes it again.
QStringList contextMenuEntries(QWidget* control)
{
    QStringList entries;
    bool looked = false;
    QTimer::singleShot(0, [&entries, &looked] {
        looked = true;
        QWidget* popup = QApplication::activePopupWidget();
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        if (popup != nullptr)
            QTest::keyClick(popup, Qt::Key_Escape);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, control->rect().center(),
                            control->mapToGlobal(control->rect().center()));
    QApplication::sendEvent(control, &event);
    // A line edit's menu pops up without blocking; a spin field's runs here.
    EXPECT_TRUE(QTest::qWaitFor([&looked] { return looked; }, 3000)) << "no menu came up";
    return entries;
}

// Opening a context menu moves the focus to the menu with the popup reason
// and gives it back the same way: the operator has not left the field, so
// nothing is raised and an unfinished number stays as typed. (Closing a real
// menu on the offscreen platform also deactivates the window, which is a
// focus change of its own, so the menu's focus events are sent as Qt sends them.)
TEST(OperatorInputTest, KnifeFieldContextMenuIsNoFocusChange)
{
    WindowHarness h;
    auto* knife = h.widget<QLineEdit>(ControlId::knifeSpeedField);
    QTest::mouseClick(knife, Qt::LeftButton);
    h.run();
    knife->selectAll();
    QTest::keyClick(knife, Qt::Key_8);
    h.run();
    h.dispatched.clear();

    QFocusEvent menuOpens(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(knife, &menuOpens);
    QFocusEvent menuCloses(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(knife, &menuCloses);
    h.run();

    EXPECT_EQ(h.dispatched, std::vector<ControlEvent>{});
    EXPECT_EQ(knife->text(), "8");
    // The field keeps its edit menu.
    const QStringList entries = contextMenuEntries(knife);
    EXPECT_TRUE(entries.contains("Paste")) << entries.join(", ").toStdString();
}

// Qt's spin box menu would step the field without the arrows' events.
TEST(OperatorInputTest, SpinFieldContextMenuOffersNoStepping)
{
    WindowHarness h;
    for (const ControlId id : {ControlId::sliceThicknessField, ControlId::bladeCountField}) {
        const QStringList entries = contextMenuEntries(h.widget(id));
        EXPECT_FALSE(entries.isEmpty());
        EXPECT_FALSE(entries.contains("Step up") || entries.contains("Step down")) << entries.join(", ").toStdString();
        h.run();
    }
    CalculatorState fresh;
    initCalculatorState(fresh);
    EXPECT_EQ(h.state.sliceThickness, fresh.sliceThickness);
    EXPECT_EQ(h.state.bladeCount, fresh.bladeCount);
}

} // namespace
