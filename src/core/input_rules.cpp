/*
 * Turns what a control shows, together with the event, into a number within its limits and the
 * text for that number. The rule functions read limits and widths and return an entry without
 * touching the state; the procedures after them store that entry and hand back the text for the
 * control. Value and display text are stored together, so they describe the same input. The belt
 * speed and capacity are not updated here, so recalculate has to follow before they match the new
 * input.
 */
#include "core/input_rules.h"

#include "core/calculator_state.h"
#include "core/clamp.h"
#include "core/conversions.h"

#include <utility>

namespace {

// Shared by slice thickness and product on belt. With limits 1 and 148, the text "5.7", slider 3
// and a down event, the whole part 5 and the tenths 3 make 5.3, the step makes 4.3, and the text
// becomes "4.3".
RealEntry realEntered(const std::string& fieldText, int sliderPosition, EventType eventType, std::int32_t lower,
                      std::int32_t upper)
{
    RealEntry entry;
    // Only the whole part of the field counts; its own decimals are cut off here, because the
    // slider supplies them.
    const float whole = parseRealSingle(fieldText);
    entry.value = truncateToInteger(whole);
    entry.tenths = sliderPosition;
    // The slider position is appended as digits after the point, so it stands for tenths only from
    // 0 to 9: a 10 would read as ".10", one tenth.
    const std::string composedText = unsignedText(roundHalfEven(entry.value, IntegerWidth::bits64)) + "."
                                     + unsignedText(entry.tenths);
    entry.value = parseReal(composedText);
    // The test is made before the step, so a step can pass a limit by less than one: 1.3 goes down
    // to 0.3, and the clamp below brings it back to 1. Events other than up and down leave the
    // value unstepped.
    if (eventType == EventType::down && lower < entry.value)
        entry.value = entry.value + (-1.0);
    if (eventType == EventType::up && upper > entry.value)
        entry.value = entry.value + 1.0;
    // The limits replace the value exactly, dropping its tenths.
    entry.value = clampLowerFirst<double>(entry.value, lower, upper);
    // The text follows the clamped value, while entry.tenths keeps the slider position: 148.5
    // becomes 148 with the text "148", yet tenths stays 5.
    entry.text = realText(entry.value);
    return entry;
}

} // namespace

IntegerEntry knifeSpeedEntered(const Limits& limits, const Presentation& presentation, const std::string& fieldText,
                               EventType eventType)
{
    // Clamping happens on each event, even halfway through typing: a "7" on the way to "75"
    // already gives 15 under a lower limit of 15. Keeping the low 32 bits makes "4294967371" read
    // as 75.
    const std::int32_t value = clampLowerFirst(lowBits32(parseInteger(fieldText)), limits.knifeSpeedMin,
                                               limits.knifeSpeedMax);
    if (eventType == EventType::lostFocus)
        return {value, padForDisplay(integerText(value), presentation.speedTextWidth)};
    return {value, integerText(value)};
}

IntegerEntry knifeSpeedStepped(const Limits& limits, const Presentation& presentation, std::int32_t knifeSpeed,
                               int step)
{
    // 64 bits so that stepping from a loaded extreme value cannot overflow.
    const std::int64_t stepped = static_cast<std::int64_t>(knifeSpeed) + step;
    // Both limits are 32-bit, so the clamped value fits the narrower type.
    const auto value = static_cast<std::int32_t>(
        clampLowerFirst<std::int64_t>(stepped, limits.knifeSpeedMin, limits.knifeSpeedMax));
    return {value, padForDisplay(integerText(value), presentation.speedTextWidth)};
}

IntegerEntry bladeCountEntered(const Limits& limits, const std::string& fieldText, EventType eventType)
{
    std::int32_t count = lowBits32(parseInteger(fieldText));
    // Testing the limit before stepping also keeps the arithmetic from overflowing at the
    // extremes. A count already outside the limits is brought back by the clamp: 12 on a down
    // event gives 11, then 10.
    if (eventType == EventType::down && count > limits.bladeCountMin)
        count = count - 1;
    if (eventType == EventType::up && count < limits.bladeCountMax)
        count = count + 1;
    const std::int32_t value = clampLowerFirst(count, limits.bladeCountMin, limits.bladeCountMax);
    return {value, integerText(value)};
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

// The procedures run on every event: their rules are inlined into them.
[[gnu::flatten]] std::optional<std::string> applyKnifeSpeedField(CalculatorState& state, const std::string& fieldText,
                                                                 EventType eventType)
{
    IntegerEntry entry = knifeSpeedEntered(state, state, fieldText, eventType);
    state.knifeSpeed = entry.value;
    state.knifeSpeedText = std::move(entry.text);
    // No value tells the caller to leave the field as typed, although the state already holds the
    // clamped number and its text.
    if (eventType != EventType::lostFocus)
        return std::nullopt;
    return state.knifeSpeedText;
}

[[gnu::flatten]] std::string stepKnifeSpeed(CalculatorState& state, int step)
{
    IntegerEntry entry = knifeSpeedStepped(state, state, state.knifeSpeed, step);
    state.knifeSpeed = entry.value;
    state.knifeSpeedText = std::move(entry.text);
    return state.knifeSpeedText;
}

[[gnu::flatten]] std::string applyBladeCount(CalculatorState& state, const std::string& fieldText, EventType eventType)
{
    IntegerEntry entry = bladeCountEntered(state, fieldText, eventType);
    state.bladeCount = entry.value;
    state.bladeCountText = std::move(entry.text);
    return state.bladeCountText;
}

[[gnu::flatten]] std::string applySliceThickness(CalculatorState& state, const std::string& fieldText,
                                                 int sliderPosition, EventType eventType)
{
    RealEntry entry = sliceThicknessEntered(state, fieldText, sliderPosition, eventType);
    state.sliceThickness = entry.value;
    // The slider position is stored beside the value, because after clamping it can no longer be
    // derived from it.
    state.sliceTenths = entry.tenths;
    state.sliceThicknessText = std::move(entry.text);
    return state.sliceThicknessText;
}

[[gnu::flatten]] std::string applyProductOnBelt(CalculatorState& state, const std::string& fieldText,
                                                int sliderPosition, EventType eventType)
{
    RealEntry entry = productOnBeltEntered(state, fieldText, sliderPosition, eventType);
    state.productOnBelt = entry.value;
    state.productTenths = entry.tenths;
    state.productOnBeltText = std::move(entry.text);
    return state.productOnBeltText;
}
