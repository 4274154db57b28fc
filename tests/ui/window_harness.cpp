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
    QApplication::setActiveWindow(main.window.get());
    QApplication::processEvents();
    while (main.events->pending()) {
        main.events->wait(0);
        ++startUpEvents;
    }
}

WindowHarness::~WindowHarness()
{
    main.window.reset();
    main.events.reset();
}

int WindowHarness::run()
{
    int count = 0;
    QApplication::processEvents();
    while (main.events->pending()) {
        const WaitResult result = main.events->wait(0);
        if (result.outcome == WaitOutcome::controlEvent) {
            dispatched.push_back(result.event);
            ++count;
        }
        handleWaitResult(main, state, commands, result);
    }
    return count;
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
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                         | QStyle::SC_SpinBoxEditField;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = spin->buttonSymbols();
    const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, arrow.center());
}
