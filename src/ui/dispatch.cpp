#include "ui/dispatch.h"

#include "core/calculator_state.h"
#include "core/input_rules.h"
#include "core/recalculate.h"
#include "ui/main_window.h"

namespace {

constexpr int waitTimeoutMs = 500;

using RealInputRule = std::string (*)(CalculatorState&, const std::string&, int, EventType);

// A real input reads its whole part from the field and its tenths from the slider.
void applyRealInput(MainWindow& main, CalculatorState& state, ControlId field, ControlId slider, RealInputRule rule)
{
    setFieldText(main, field, rule(state, fieldText(main, field), sliderPosition(main, slider), main.currentEventType));
}

void run(const std::function<void()>& command)
{
    if (command)
        command();
}

} // namespace

void dispatch(MainWindow& main, CalculatorState& state, const Commands& commands, const ControlEvent& event)
{
    switch (event.control) {
    case ControlId::knifeSpeedField: {
        main.currentEventType = event.type;
        const auto written = applyKnifeSpeedField(state, fieldText(main, ControlId::knifeSpeedField),
                                                  main.currentEventType);
        if (written)
            setFieldText(main, ControlId::knifeSpeedField, *written);
        break;
    }
    case ControlId::sliceThicknessField:
    case ControlId::sliceTenthsSlider:
        main.currentEventType = event.type;
        applyRealInput(main, state, ControlId::sliceThicknessField, ControlId::sliceTenthsSlider, applySliceThickness);
        break;
    case ControlId::bladeCountField:
        main.currentEventType = event.type;
        setFieldText(main, ControlId::bladeCountField,
                     applyBladeCount(state, fieldText(main, ControlId::bladeCountField), main.currentEventType));
        break;
    case ControlId::productOnBeltField:
    case ControlId::productTenthsSlider:
        main.currentEventType = event.type;
        applyRealInput(main, state, ControlId::productOnBeltField, ControlId::productTenthsSlider, applyProductOnBelt);
        break;
    case ControlId::knifeDownButton:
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

bool handleWaitResult(MainWindow& main, CalculatorState& state, const Commands& commands, const WaitResult& result)
{
    switch (result.outcome) {
    case WaitOutcome::controlEvent:
        dispatch(main, state, commands, result.event);
        recalculate(state);
        showResults(main, state);
        return true;
    case WaitOutcome::closeRequest:
        return false;
    case WaitOutcome::nothing:
        return true;
    }
    return true;
}

void runEventLoop(MainWindow& main, CalculatorState& state, const Commands& commands)
{
    while (handleWaitResult(main, state, commands, main.events->wait(waitTimeoutMs))) {
    }
}

void showLoadedInputs(MainWindow& main, const CalculatorState& state)
{
    setFieldText(main, ControlId::knifeSpeedField, state.knifeSpeedText);
    setFieldText(main, ControlId::sliceThicknessField, state.sliceThicknessText);
    setFieldText(main, ControlId::bladeCountField, state.bladeCountText);
    setFieldText(main, ControlId::productOnBeltField, state.productOnBeltText);
    setSliderPosition(main, ControlId::sliceTenthsSlider, state.sliceTenths);
    setSliderPosition(main, ControlId::productTenthsSlider, state.productTenths);
}
