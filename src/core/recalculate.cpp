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

std::int32_t capacityAtBeltSpeed(const CalculatorState& state, std::int32_t beltSpeed)
{
    double d = state.beltMetresAt50Percent * 2.0;
    d = d * beltSpeed;
    d = d / 100.0;
    d = d * state.productOnBelt;
    d = d * 60.0;
    // Single precision lifts values just below a whole number onto it.
    const float single = static_cast<float>(d);
    return wholeFloatToInteger(roundDown(single));
}

// The order of the operations is part of the result: at the edges a
// reordering changes the last bits and so the rounded figures.
void recalculate(CalculatorState& state)
{
    const double a = state.sliceThickness * state.bladeCount;
    double b = state.knifeRevsAt50Percent * state.knifeSpeed;
    b = b / 50.0;
    double q = a * b;
    q = q / 1000.0;
    q = q * 50.0;
    q = q / state.beltMetresAt50Percent;
    state.beltSpeed = static_cast<std::int32_t>(roundHalfEven(q, IntegerWidth::bits32));

    if (state.beltSpeed > state.beltSpeedMax || state.beltSpeed < state.beltSpeedMin) {
        state.beltSpeedText = state.outOfRangeMarker;
        state.noBeltSpeed = 1;
    } else {
        state.beltSpeedText = integerText(state.beltSpeed);
        state.noBeltSpeed = 0;
    }
    state.beltSpeedText = padForDisplay(state.beltSpeedText, state.speedTextWidth);

    state.capacity = capacityAtBeltSpeed(state, state.beltSpeed);

    if (state.noBeltSpeed == 0)
        state.capacityText = padForDisplay(integerText(state.capacity), state.capacityTextWidth);
    else
        state.capacityText = state.outOfRangeMarker;
}
