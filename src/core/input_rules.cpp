/*
 * Turns control input into numbers held within the state's limits and stores each number together
 * with its display text. The field rules parse the text afresh at every event, so up and down on
 * the blade count and the real inputs start from what is typed, while stepKnifeSpeed starts from
 * the stored number. Slice thickness and product on belt share applyRealInput. Nothing here calls
 * recalculate, so belt speed and capacity keep their old figures until it runs.
 */
#include "core/input_rules.h"

#include "core/calculator_state.h"
#include "core/clamp.h"
#include "core/conversions.h"

#include <cstdint>

namespace {

// References into the state, so the shared rule writes the caller's fields directly; the limits
// are copies.
struct RealInput {
    double& value;
    std::int32_t& tenths;
    std::string& text;
    std::int32_t lower;
    std::int32_t upper;
};

std::string applyRealInput(RealInput input, const std::string& fieldText, int sliderPosition, EventType eventType)
{
    const float whole = parseRealSingle(fieldText);
    input.value = truncateToInteger(whole);
    input.tenths = sliderPosition;
    // The digits are joined, not added: text "12.7" with the slider at 3 gives "12.3", so the
    // typed tenths are lost.
    const std::string composedText = unsignedText(roundHalfEven(input.value, IntegerWidth::bits64)) + "."
                                     + unsignedText(input.tenths);
    input.value = parseReal(composedText);
    // Tested before the clamp: 5.3 with a lower limit of 5 steps to 4.3 and ends at 5.
    if (eventType == EventType::down && input.lower < input.value)
        input.value = input.value + (-1.0);
    if (eventType == EventType::up && input.upper > input.value)
        input.value = input.value + 1.0;
    // The limits replace the value exactly, dropping its tenths.
    input.value = clampLowerFirst<double>(input.value, input.lower, input.upper);
    input.text = realText(input.value);
    return input.text;
}

} // namespace

std::optional<std::string> applyKnifeSpeedField(CalculatorState& state, const std::string& fieldText,
                                                EventType eventType)
{
    // The wrap to 32 bits comes before the clamp: 4294967301 counts as 5, not as a huge number.
    state.knifeSpeed = clampLowerFirst(lowBits32(parseInteger(fieldText)), state.knifeSpeedMin, state.knifeSpeedMax);
    state.knifeSpeedText = integerText(state.knifeSpeed);
    if (eventType != EventType::lostFocus)
        return std::nullopt;
    state.knifeSpeedText = padForDisplay(state.knifeSpeedText, state.speedTextWidth);
    return state.knifeSpeedText;
}

std::string stepKnifeSpeed(CalculatorState& state, int step)
{
    // 64 bits so that stepping from a loaded extreme value cannot overflow.
    const std::int64_t stepped = static_cast<std::int64_t>(state.knifeSpeed) + step;
    state.knifeSpeed = static_cast<std::int32_t>(
        clampLowerFirst<std::int64_t>(stepped, state.knifeSpeedMin, state.knifeSpeedMax));
    state.knifeSpeedText = padForDisplay(integerText(state.knifeSpeed), state.speedTextWidth);
    return state.knifeSpeedText;
}

std::string applyBladeCount(CalculatorState& state, const std::string& fieldText, EventType eventType)
{
    std::int32_t count = lowBits32(parseInteger(fieldText));
    // Stepping only inside the limits also keeps the count from overflowing at the ends of the
    // 32-bit range.
    if (eventType == EventType::down && count > state.bladeCountMin)
        count = count - 1;
    if (eventType == EventType::up && count < state.bladeCountMax)
        count = count + 1;
    state.bladeCount = clampLowerFirst(count, state.bladeCountMin, state.bladeCountMax);
    state.bladeCountText = integerText(state.bladeCount);
    return state.bladeCountText;
}

std::string applySliceThickness(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                                EventType eventType)
{
    return applyRealInput({state.sliceThickness, state.sliceTenths, state.sliceThicknessText, state.sliceThicknessMin,
                           state.sliceThicknessMax},
                          fieldText, sliderPosition, eventType);
}

std::string applyProductOnBelt(CalculatorState& state, const std::string& fieldText, int sliderPosition,
                               EventType eventType)
{
    return applyRealInput({state.productOnBelt, state.productTenths, state.productOnBeltText, state.productOnBeltMin,
                           state.productOnBeltMax},
                          fieldText, sliderPosition, eventType);
}
