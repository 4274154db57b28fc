/*
 * Builds the whole program for a test and drives it by hand. The constructor lets start-up events
 * drain into a counter before recording begins, so the recorded list holds only what the test
 * itself causes. Afterwards a test simulates input, calls run() to have it dispatched, and reads
 * the fields or the list.
 */
#include "window_harness.h"

#include "ui/spin_field.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace {

// Lets the state be filled in the initializer list, before the program is constructed over it.
CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

} // namespace

WindowHarness::WindowHarness(const Pictures& pictures, const QString& commandLineFile)
    : state(startState()),
      program(
          state, pictures, [this](QWidget*) { return operatorAnswers.dialogs(); }, commandLineFile),
      main(program.main), commands(program.commands)
{
    main.events->setObserver([this](const ControlEvent&) { ++startUpEvents; });
    QApplication::setActiveWindow(main.window.get());
    run();
    // Replaces the counting observer only after run() has emptied the queue; swapped earlier,
    // start-up events would land in the list.
    main.events->setObserver([this](const ControlEvent& event) { dispatched.push_back(event); });
}

int WindowHarness::run()
{
    const std::size_t before = dispatched.size();
    // Events that nothing takes would wait for ever: a program whose
    // dispatch is not wired fails here instead of hanging.
    const QDeadlineTimer deadline(10000);
    // Runs at least one round even when nothing is pending, since Qt's own events may be what
    // queues a control event.
    do
        QApplication::processEvents();
    while (main.events->pending() && !deadline.hasExpired());
    EXPECT_FALSE(main.events->pending()) << "events still wait after 10 s: nothing dispatches them";
    return static_cast<int>(dispatched.size() - before);
}

QString WindowHarness::text(ControlId id) const
{
    if (auto* spin = qobject_cast<SpinField*>(control(main, id)))
        return spin->textPart()->text();
    return widget<QLineEdit>(id)->text();
}

void WindowHarness::clickSpinArrow(ControlId field, bool up)
{
    auto* spin = widget<SpinField>(field);
    QStyleOptionSpinBox option;
    // Sets the rectangle from which the style works out the arrow's place below, so it must come
    // first.
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                         | QStyle::SC_SpinBoxEditField;
    // Both arrows count as enabled whatever the field's value.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = spin->buttonSymbols();
    const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, arrow.center());
}
