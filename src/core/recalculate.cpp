#include "core/recalculate.h"

#include "core/calculator_state.h"
#include "core/conversions.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::int32_t wholeFloatToInteger(float value)
{
    if (!(value >= -2147483648.0f && value < 2147483648.0f))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t capacityAtBeltSpeed(const MachineProfile& profile, const OperatorInputs& inputs, std::int32_t beltSpeed)
{
    double d = profile.beltMetresAt50Percent * 2.0;
    d = d * beltSpeed;
    d = d / 100.0;
    d = d * inputs.productOnBelt;
    d = d * 60.0;
    // Single precision lifts values just below a whole number onto it.
    const float single = static_cast<float>(d);
    return wholeFloatToInteger(roundDown(single));
}

std::int32_t capacityAtBeltSpeed(const CalculatorState& state, std::int32_t beltSpeed)
{
    return capacityAtBeltSpeed(state, state, beltSpeed);
}

// The order of the operations is part of the result: at the edges a
// reordering changes the last bits and so the rounded figures.
Results computeResults(const MachineProfile& profile, const Limits& limits, const OperatorInputs& inputs)
{
    const double a = inputs.sliceThickness * inputs.bladeCount;
    double b = profile.knifeRevsAt50Percent * inputs.knifeSpeed;
    b = b / 50.0;
    double q = a * b;
    q = q / 1000.0;
    q = q * 50.0;
    q = q / profile.beltMetresAt50Percent;

    Results results;
    results.beltSpeed = static_cast<std::int32_t>(roundHalfEven(q, IntegerWidth::bits32));
    results.noBeltSpeed = results.beltSpeed > limits.beltSpeedMax || results.beltSpeed < limits.beltSpeedMin ? 1 : 0;
    results.capacity = capacityAtBeltSpeed(profile, inputs, results.beltSpeed);
    return results;
}

std::string beltSpeedTextOf(const Results& results, const Presentation& presentation)
{
    if (results.noBeltSpeed != 0)
        return padForDisplay(presentation.outOfRangeMarker, presentation.speedTextWidth);
    return padForDisplay(integerText(results.beltSpeed), presentation.speedTextWidth);
}

std::string capacityTextOf(const Results& results, const Presentation& presentation)
{
    if (results.noBeltSpeed != 0)
        return presentation.outOfRangeMarker;
    return padForDisplay(integerText(results.capacity), presentation.capacityTextWidth);
}

// Runs on every event: the value functions above are inlined into it.
[[gnu::flatten]] void recalculate(CalculatorState& state)
{
    static_cast<Results&>(state) = computeResults(state, state, state);
    state.beltSpeedText = beltSpeedTextOf(state, state);
    state.capacityText = capacityTextOf(state, state);
}
