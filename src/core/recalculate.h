#pragma once

#include <cstdint>

struct CalculatorState;

// Belt speed and capacity from the four inputs, with their texts and the
// out-of-range flag. Reads and writes only the state.
void recalculate(CalculatorState& state);

// Kilograms per hour at the given belt speed with the state's product load,
// cut down to whole kilograms after a rounding to single precision.
std::int32_t capacityAtBeltSpeed(const CalculatorState& state, std::int32_t beltSpeed);
