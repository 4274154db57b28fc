#include "core/input_rules.h"

#include "core/calculator_state.h"
#include "core/clamp.h"
#include "core/conversions.h"

namespace {

RealEntry realEntered(const std::string& fieldText, int sliderPosition, EventType eventType, std::int32_t lower,
                      std::int32_t upper)
{
    RealEntry entry;
    const float whole = parseRealSingle(fieldText);
    entry.value = truncateToInteger(whole);
    entry.tenths = sliderPosition;
    const std::string composedText = unsignedText(roundHalfEven(entry.value, IntegerWidth::bits64)) + "."
                                     + unsignedText(entry.tenths);
    entry.value = parseReal(composedText);
    if (eventType == EventType::down && lower < entry.value)
        entry.value = entry.value + (-1.0);
    if (eventType == EventType::up && upper > entry.value)
        entry.value = entry.value + 1.0;
    // The limits replace the value exactly, dropping its tenths.
    entry.value = clampLowerFirst<double>(entry.value, lower, upper);
    entry.text = realText(entry.value);
    return entry;
}

} // namespace

IntegerEntry knifeSpeedEntered(const Limits& limits, const Presentation& presentation, const std::string& fieldText,
                               EventType eventType)
{
    IntegerEntry entry;
    entry.value = clampLowerFirst(lowBits32(parseInteger(fieldText)), limits.knifeSpeedMin, limits.knifeSpeedMax);
    entry.text = integerText(entry.value);
    if (eventType == EventType::lostFocus)
        entry.text = padForDisplay(entry.text, presentation.speedTextWidth);
    return entry;
}

IntegerEntry knifeSpeedStepped(const Limits& limits, const Presentation& presentation, std::int32_t knifeSpeed,
                               int step)
{
    // 64 bits so that stepping from a loaded extreme value cannot overflow.
    const std::int64_t stepped = static_cast<std::int64_t>(knifeSpeed) + step;
    IntegerEntry entry;
    entry.value = static_cast<std::int32_t>(
        clampLowerFirst<std::int64_t>(stepped, limits.knifeSpeedMin, limits.knifeSpeedMax));
    entry.text = padForDisplay(integerText(entry.value), presentation.speedTextWidth);
    return entry;
}

IntegerEntry bladeCountEntered(const Limits& limits, const std::string& fieldText, EventType eventType)
{
    std::int32_t count = lowBits32(parseInteger(fieldText));
    if (eventType == EventType::down && count > limits.bladeCountMin)
        count = count - 1;
    if (eventType == EventType::up && count < limits.bladeCountMax)
        count = count + 1;
    IntegerEntry entry;
    entry.value = clampLowerFirst(count, limits.bladeCountMin, limits.bladeCountMax);
    entry.text = integerText(entry.value);
    return entry;
}

RealEntry sliceThicknessEntered(const Limits& limits, const std::string& fieldText, int sliderPosition,
                                EventType eventType)
{
    return realEntered(fieldText, sliderPosition, eventType, limits.sliceThicknessMin, limits.sliceThicknessMax);
}

RealEntry productOnBeltEntered(const Limits& limits, const std::string& fieldText, int sliderPosition,
                               EventType eventType)
{
    return realEntered(fieldText, sliderPosition, eventType, limits.productOnBeltMin, limits.productOnBeltMax);
}

std::optional<std::string> applyKnifeSpeedField(CalculatorState& state, const std::string& fieldText,
                                                EventType eventType)
{
    const IntegerEntry entry = knifeSpeedEntered(state, state, fieldText, eventType);
    state.knifeSpeed = entry.value;
    state.knifeSpeedText = entry.text;
    if (eventType != EventType::lostFocus)
        return std::nullopt;
    return entry.text;
}

std::string stepKnifeSpeed(CalculatorState& state, int step)
{
    const IntegerEntry entry = knifeSpeedStepped(state, state, state.knifeSpeed, step);
    state.knifeSpeed = entry.value;
    state.knifeSpeedText = entry.text;
    return entry.text;
}

std::string applyBladeCount(CalculatorState& state, const std::string& fieldText, EventType eventType)
{
    const IntegerEntry entry = bladeCountEntered(state, fieldText, eventType);
    state.bladeCount = entry.value;
    state.bladeCountText = entry.text;
    return entry.text;
}

std::string applySliceThickness(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                                EventType eventType)
{
    const RealEntry entry = sliceThicknessEntered(state, fieldText, sliderPosition, eventType);
    state.sliceThickness = entry.value;
    state.sliceTenths = entry.tenths;
    state.sliceThicknessText = entry.text;
    return entry.text;
}

std::string applyProductOnBelt(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                               EventType eventType)
{
    const RealEntry entry = productOnBeltEntered(state, fieldText, sliderPosition, eventType);
    state.productOnBelt = entry.value;
    state.productTenths = entry.tenths;
    state.productOnBeltText = entry.text;
    return entry.text;
}
