#pragma once

#include "core/event_type.h"

#include <optional>
#include <string>

struct CalculatorState;

// The input rules work from what a control shows, not from the stored number:
// each takes the control's text (and slider position), updates the state and
// returns the text the window must write back into the control.

// Returns a text only on lostFocus; while the operator types the field keeps
// what was typed.
std::optional<std::string> applyKnifeSpeedField(CalculatorState& state, const std::string& fieldText,
                                                EventType eventType);

// step is -1 or +1; starts from the stored knife speed.
std::string stepKnifeSpeed(CalculatorState& state, int step);

std::string applyBladeCount(CalculatorState& state, const std::string& fieldText, EventType eventType);

// The whole part comes from the field's text, the tenths from the slider.
std::string applySliceThickness(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                                EventType eventType);
std::string applyProductOnBelt(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                               EventType eventType);
