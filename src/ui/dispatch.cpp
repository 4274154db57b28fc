/*
 * Turns each control event into the calculator input or command behind it, then recalculates and
 * refreshes the results. For an input, dispatch hands the state and the field's text to a rule and
 * writes the returned text back. computeAndShowResults follows every event, even one whose control
 * has no action, and every opened file. dispatchControlEvents installs handlers that hold
 * references, so main, state and commands must outlive the event source's use of them.
 */
#include "ui/dispatch.h"

#include "core/calculator_state.h"
#include "core/input_rules.h"
#include "core/recalculate.h"
#include "ui/main_window.h"

#include <QCoreApplication>

namespace {

using RealInputRule = std::string (*)(CalculatorState&, const std::string&, int, EventType);

// A real input reads its whole part from the field and its tenths from the slider.
void applyRealInput(MainWindow& main, CalculatorState& state, const ControlEvent& event, ControlId field,
                    ControlId slider, RealInputRule rule)
{
    // The rule gets both parts whichever of the two controls raised the event, so moving the
    // slider also rereads the field.
    setFieldText(main, field, rule(state, fieldText(main, field), sliderPosition(main, slider), event.type));
}

void run(const std::function<void()>& command)
{
    // Calling an empty std::function throws, so a command that was never set does nothing here.
    if (command)
        command();
}

// Looks at the control only; the type is for the input rules.
void dispatch(MainWindow& main, CalculatorState& state, const Commands& commands, const ControlEvent& event)
{
    switch (event.control) {
    case ControlId::knifeSpeedField: {
        const auto written = applyKnifeSpeedField(state, fieldText(main, ControlId::knifeSpeedField), event.type);
        // This rule may return no text; the field then keeps what the operator has typed so far.
        if (written)
            setFieldText(main, ControlId::knifeSpeedField, *written);
        break;
    }
    case ControlId::sliceThicknessField:
    case ControlId::sliceTenthsSlider:
        applyRealInput(main, state, event, ControlId::sliceThicknessField, ControlId::sliceTenthsSlider,
                       applySliceThickness);
        break;
    case ControlId::bladeCountField:
        setFieldText(main, ControlId::bladeCountField,
                     applyBladeCount(state, fieldText(main, ControlId::bladeCountField), event.type));
        break;
    case ControlId::productOnBeltField:
    case ControlId::productTenthsSlider:
        applyRealInput(main, state, event, ControlId::productOnBeltField, ControlId::productTenthsSlider,
                       applyProductOnBelt);
        break;
    case ControlId::knifeDownButton:
        // The rule gets only the state and the direction, not the field's text; the text it
        // returns replaces what stands there.
        setFieldText(main, ControlId::knifeSpeedField, stepKnifeSpeed(state, -1));
        break;
    case ControlId::knifeUpButton:
        setFieldText(main, ControlId::knifeSpeedField, stepKnifeSpeed(state, +1));
        break;
    case ControlId::websiteLink:
        run(commands.openWebsite);
        break;
    case ControlId::emailLink:
        run(commands.sendEmail);
        break;
    case ControlId::documentsLink:
        run(commands.openInfoDocument);
        break;
    case ControlId::printButton:
        run(commands.print);
        break;
    case ControlId::saveButton:
        run(commands.save);
        break;
    case ControlId::loadButton:
        run(commands.load);
        break;
    default:
        break;
    }
}

// What follows every control event and every file handed to the program.
void computeAndShowResults(MainWindow& main, CalculatorState& state)
{
    recalculate(state);
    showResults(main, state);
}

} // namespace

void handleControlEvent(MainWindow& main, CalculatorState& state, const Commands& commands, const ControlEvent& event)
{
    dispatch(main, state, commands, event);
    computeAndShowResults(main, state);
}

void handleOpenFile(MainWindow& main, CalculatorState& state, const Commands& commands, const QString& path)
{
    // The results are computed and shown even when no loader is set.
    if (commands.loadFile)
        commands.loadFile(path);
    computeAndShowResults(main, state);
}

void dispatchControlEvents(MainWindow& main, CalculatorState& state, const Commands& commands)
{
    // A display of "0" beside a valid belt speed reads as a fault: the
    // start-up inputs get their results before the first event.
    computeAndShowResults(main, state);
    // Files opened earlier stay queued in the event source: it hands out nothing until setHandlers
    // below has supplied the event handler too.
    main.events->setFileHandler(
        [&main, &state, &commands](const QString& path) { handleOpenFile(main, state, commands, path); });
    main.events->setHandlers([&main, &state, &commands](
                                 const ControlEvent& event) { handleControlEvent(main, state, commands, event); },
                             [] { QCoreApplication::exit(0); });
}
