/*
 * Puts numbers straight into a calculator state, runs the recalculation and checks belt speed,
 * capacity, the out-of-range flag and the two result texts. The input rules are bypassed, so
 * values they would clamp can be tried as well. One test runs the recalculation twice on the same
 * state to show that nothing of the first result lingers.
 */
#include "core/calculator_state.h"
#include "core/recalculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string spaces(std::size_t n) { return std::string(n, ' '); }

struct Inputs {
    double sliceThickness;
    std::int32_t bladeCount;
    std::int32_t knifeSpeed;
    double productOnBelt;
};

// Initialises first and then overwrites the four inputs; the other way round, initialising could
// undo them. The input texts are not adjusted to match.
CalculatorState stateWith(const Inputs& inputs)
{
    CalculatorState state;
    initCalculatorState(state);
    state.sliceThickness = inputs.sliceThickness;
    state.bladeCount = inputs.bladeCount;
    state.knifeSpeed = inputs.knifeSpeed;
    state.productOnBelt = inputs.productOnBelt;
    return state;
}

// A belt speed from 15 to 100 is valid, judged after rounding: 1.1 mm with 3 blades at 100 gives
// about 14.86, which rounds to 15 and passes. Out of range, the flag is 1 and both texts become
// markers, yet the numbers are still stored, such as 14 and 583.
TEST(RecalculateTest, ResultsAndTexts)
{
    const struct {
        const char* name;
        Inputs inputs;
        std::int32_t beltSpeed;
        std::int32_t capacity;
        std::int32_t noBeltSpeed;
        std::string beltText;
        std::string capacityText;
    } cases[] = {
        {"defaults", {5.0, 2, 75, 4.0}, 34, 1418, 0, spaces(7) + "34", spaces(5) + "1418"},
        {"tenths", {5.3, 2, 75, 4.5}, 36, 1689, 0, spaces(7) + "36", spaces(5) + "1689"},
        {"lower limit is valid", {1.1, 3, 100, 1.0}, 15, 156, 0, spaces(7) + "15", spaces(7) + "156"},
        {"below lower limit", {1.0, 3, 100, 4.0}, 14, 583, 1, " #####", "#####"},
        {"upper limit is valid", {7.4, 3, 100, 1.0}, 100, 1042, 0, spaces(5) + "100", spaces(5) + "1042"},
        {"above upper limit", {7.5, 3, 100, 4.0}, 101, 4212, 1, " #####", "#####"},
        {"capacity kept when out of range", {1.0, 1, 15, 1.0}, 1, 10, 1, " #####", "#####"},
        {"largest capacity", {7.4, 3, 100, 20.0}, 100, 20856, 0, spaces(5) + "100", spaces(3) + "20856"},
        {"zero load", {5.0, 2, 75, 0.0}, 34, 0, 0, spaces(7) + "34", spaces(11) + "0"},
    };
    for (const auto& c : cases) {
        CalculatorState state = stateWith(c.inputs);
        recalculate(state);
        EXPECT_EQ(state.beltSpeed, c.beltSpeed) << c.name;
        EXPECT_EQ(state.capacity, c.capacity) << c.name;
        EXPECT_EQ(state.noBeltSpeed, c.noBeltSpeed) << c.name;
        EXPECT_EQ(state.beltSpeedText, c.beltText) << c.name;
        EXPECT_EQ(state.capacityText, c.capacityText) << c.name;
    }
}

TEST(RecalculateTest, BackInRangeAfterAnOutOfRangeState)
{
    CalculatorState state = stateWith({1.0, 3, 100, 4.0});
    recalculate(state);
    // Stops here if the first state is not out of range, because the checks below would then prove
    // nothing about recovery.
    ASSERT_EQ(state.noBeltSpeed, 1);
    state.sliceThickness = 5.0;
    state.bladeCount = 2;
    state.knifeSpeed = 75;
    recalculate(state);
    EXPECT_EQ(state.noBeltSpeed, 0);
    EXPECT_EQ(state.beltSpeedText, spaces(7) + "34");
    EXPECT_EQ(state.capacityText, spaces(5) + "1418");
}

// Values that only a loaded, unchecked parameter file can bring.
TEST(RecalculateTest, UnusableInputsEndAsMarker)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A result that doesn't fit 32 bits, or is no number, becomes the most negative value. The
    // huge row gives about 4.5e13. That value, -34 and 0 are all below 15, so the ordinary range
    // check marks them.
    const struct {
        const char* name;
        Inputs inputs;
        std::int32_t beltSpeed;
    } cases[] = {
        {"not a number", {nan, 2, 75, 4.0}, std::numeric_limits<std::int32_t>::min()},
        {"infinite", {inf, 2, 75, 4.0}, std::numeric_limits<std::int32_t>::min()},
        {"huge", {1e12, 10, 100, 4.0}, std::numeric_limits<std::int32_t>::min()},
        {"negative", {-5.0, 2, 75, 4.0}, -34},
        {"zero", {0.0, 2, 75, 4.0}, 0},
    };
    for (const auto& c : cases) {
        CalculatorState state = stateWith(c.inputs);
        recalculate(state);
        EXPECT_EQ(state.beltSpeed, c.beltSpeed) << c.name;
        EXPECT_EQ(state.noBeltSpeed, 1) << c.name;
        EXPECT_EQ(state.beltSpeedText, " #####") << c.name;
        EXPECT_EQ(state.capacityText, "#####") << c.name;
    }
}

// The load has no part in the belt speed, which stays at a valid 34, while the capacity of about
// 3.5e32 exceeds 32 bits. The range flag therefore doesn't cover this case.
TEST(RecalculateTest, HugeLoadGivesTheMostNegativeCapacity)
{
    CalculatorState state = stateWith({5.0, 2, 75, 1e30});
    recalculate(state);
    EXPECT_EQ(state.beltSpeed, 34);
    EXPECT_EQ(state.capacity, std::numeric_limits<std::int32_t>::min());
}

} // namespace
