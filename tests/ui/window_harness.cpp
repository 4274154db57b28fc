/*
 * Drives a real window without a running event loop. The constructor builds and shows it, then
 * swaps a counting handler for one that records each event and passes it to handleControlEvent.
 * Tests simulate input, call run() and inspect dispatched, state or text().
 */
#include "window_harness.h"

#include "ui/spin_field.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

WindowHarness::WindowHarness(const Pictures& pictures)
{
    initCalculatorState(state);
    buildMainWindow(main, state, pictures);
    // Start-up events are only counted, so dispatched starts empty and they never reach
    // handleControlEvent.
    main.events->setHandlers([this](const ControlEvent&) { ++startUpEvents; }, {});
    QApplication::setActiveWindow(main.window.get());
    run();
    main.events->setHandlers(
        [this](const ControlEvent& event) {
            dispatched.push_back(event);
            handleControlEvent(main, state, commands, event);
        },
        {});
}

WindowHarness::~WindowHarness()
{
    // Destroys the window before the events object, whatever order MainWindow declares them in.
    main.window.reset();
    main.events.reset();
}

int WindowHarness::run()
{
    const std::size_t before = dispatched.size();
    // Processes at least once, because Qt input not yet handled may itself queue control events.
    do
        QApplication::processEvents();
    while (main.events->pending());
    return static_cast<int>(dispatched.size() - before);
}

QString WindowHarness::text(ControlId id) const
{
    // A spin field's text lives in its inner line edit.
    if (auto* spin = qobject_cast<SpinField*>(control(main, id)))
        return spin->textPart()->text();
    return widget<QLineEdit>(id)->text();
}

void WindowHarness::clickSpinArrow(ControlId field, bool up)
{
    auto* spin = widget<SpinField>(field);
    // Filled by hand because QAbstractSpinBox::initStyleOption() is protected.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                         | QStyle::SC_SpinBoxEditField;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = spin->buttonSymbols();
    const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, arrow.center());
}
