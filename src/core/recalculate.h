#pragma once

#include <cstdint>
#include <string>

struct CalculatorState;
struct Limits;
struct MachineProfile;
struct OperatorInputs;
struct Presentation;
struct Results;

// Belt speed, capacity and the out-of-range flag from the four inputs.
Results computeResults(const MachineProfile& profile, const Limits& limits, const OperatorInputs& inputs);

// The texts the window shows for the results: the marker while the belt
// speed is out of range.
std::string beltSpeedTextOf(const Results& results, const Presentation& presentation);
std::string capacityTextOf(const Results& results, const Presentation& presentation);

// The results and their two texts, into the state.
void recalculate(CalculatorState& state);

// Kilograms per hour at the given belt speed with the given product load,
// cut down to whole kilograms after a rounding to single precision.
std::int32_t capacityAtBeltSpeed(const MachineProfile& profile, const OperatorInputs& inputs, std::int32_t beltSpeed);
std::int32_t capacityAtBeltSpeed(const CalculatorState& state, std::int32_t beltSpeed);
