#pragma once

#include "core/event_type.h"

#include <cstdint>
#include <optional>
#include <string>

struct CalculatorState;
struct Limits;
struct Presentation;

// The input rules work from what a control shows, not from the stored number:
// each takes the control's text (and slider position) and works out the
// input's new value, within its limits, and the text the control shows for it.

struct IntegerEntry {
    std::int32_t value = 0;
    std::string text;
};

struct RealEntry {
    double value = 0.0;
    std::int32_t tenths = 0;
    std::string text;
};

// Padded only on lostFocus: while the operator types the field keeps what
// was typed, and the text is the plain clamped number.
IntegerEntry knifeSpeedEntered(const Limits& limits, const Presentation& presentation, const std::string& fieldText,
                               EventType eventType);
// step is -1 or +1; starts from the stored knife speed, not the field.
IntegerEntry knifeSpeedStepped(const Limits& limits, const Presentation& presentation, std::int32_t knifeSpeed,
                               int step);
IntegerEntry bladeCountEntered(const Limits& limits, const std::string& fieldText, EventType eventType);
// The whole part comes from the field's text, the tenths from the slider.
RealEntry sliceThicknessEntered(const Limits& limits, const std::string& fieldText, int sliderPosition,
                                EventType eventType);
RealEntry productOnBeltEntered(const Limits& limits, const std::string& fieldText, int sliderPosition,
                               EventType eventType);

// The procedures the window calls: each stores its rule's entry in the
// state (the input and its display text) and returns the text the control
// must show, the knife speed field's only on lostFocus.
std::optional<std::string> applyKnifeSpeedField(CalculatorState& state, const std::string& fieldText,
                                                EventType eventType);
std::string stepKnifeSpeed(CalculatorState& state, int step);
std::string applyBladeCount(CalculatorState& state, const std::string& fieldText, EventType eventType);
std::string applySliceThickness(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                                EventType eventType);
std::string applyProductOnBelt(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                               EventType eventType);
