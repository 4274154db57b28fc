#include "composed_inputs.h"

#include "core/calculator_state.h"
#include "core/conversions.h"
#include "core/input_rules.h"
#include "core/recalculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// The capacity formula written out once more, plainly, in its documented
// order; a reordered operation in the program shows up as a mismatch.
long long plainCapacity(int beltSpeed, double productOnBelt)
{
    const double d = 8.69 * 2 * beltSpeed / 100 * productOnBelt * 60;
    return static_cast<long long>(std::floor(static_cast<float>(d)));
}

// The belt speed written out once more in its documented order; at the
// edges any other order changes the rounded result.
long long plainBeltSpeed(double sliceThickness, int bladeCount, int knifeSpeed)
{
    const double revolutions = 391.4 * knifeSpeed / 50;
    const double q = sliceThickness * bladeCount * revolutions / 1000 * 50 / 8.69;
    return std::llrint(q); // the default rounding mode takes halves to even
}

TEST(BeltSpeedSweepTest, EveryInputCombinationFollowsTheFormula)
{
    CalculatorState state;
    initCalculatorState(state);
    const std::vector<double> thicknesses = composedSliceThicknesses();
    ASSERT_EQ(thicknesses.size(), 1471u);
    int mismatches = 0;
    for (double thickness : thicknesses) {
        for (int blades = 1; blades <= 10; ++blades) {
            for (int knife = 15; knife <= 100; ++knife) {
                state.sliceThickness = thickness;
                state.bladeCount = blades;
                state.knifeSpeed = knife;
                recalculate(state);
                const long long expected = plainBeltSpeed(thickness, blades, knife);
                const bool outOfRange = expected < 15 || expected > 100;
                if ((state.beltSpeed != expected || state.noBeltSpeed != (outOfRange ? 1 : 0)
                     || state.capacity != plainCapacity(static_cast<int>(expected), state.productOnBelt))
                    && ++mismatches <= 10)
                    ADD_FAILURE() << thickness << " mm, " << blades << " blades, " << knife << " %: expected belt "
                                  << expected << ", got " << state.beltSpeed;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CapacitySweepTest, EveryBeltSpeedAndLoadFollowsTheFormula)
{
    CalculatorState state;
    initCalculatorState(state);
    const std::vector<double> loads = composedProductLoads();
    ASSERT_EQ(loads.size(), 191u);
    int mismatches = 0;
    for (double load : loads) {
        state.productOnBelt = load;
        for (int beltSpeed = 0; beltSpeed <= 7000; ++beltSpeed) {
            const long long expected = plainCapacity(beltSpeed, load);
            const std::int32_t actual = capacityAtBeltSpeed(state, beltSpeed);
            if (actual != expected && ++mismatches <= 10)
                ADD_FAILURE() << "belt " << beltSpeed << " load " << load << ": expected " << expected << ", got "
                              << actual;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Within the belt's range the single-precision step lifts exactly these
// twelve combinations one kilogram above the floor of the double value.
TEST(CapacitySweepTest, SinglePrecisionStepMattersForExactlyTwelveCombinations)
{
    CalculatorState state;
    initCalculatorState(state);
    std::set<std::pair<int, int>> lifted; // belt speed, load in tenths
    for (double load : composedProductLoads()) {
        state.productOnBelt = load;
        for (int beltSpeed = 15; beltSpeed <= 100; ++beltSpeed) {
            const double d = 8.69 * 2 * beltSpeed / 100 * load * 60;
            const std::int32_t capacity = capacityAtBeltSpeed(state, beltSpeed);
            if (capacity != static_cast<std::int32_t>(std::floor(d))) {
                EXPECT_EQ(capacity, static_cast<std::int32_t>(std::floor(d)) + 1);
                lifted.insert({beltSpeed, static_cast<int>(std::lround(load * 10))});
            }
        }
    }
    const std::set<std::pair<int, int>> expected = {
        {20, 125}, {25, 100}, {25, 200}, {40, 125}, {50, 50},   {50, 100},
        {50, 200}, {80, 125}, {100, 25}, {100, 50}, {100, 100}, {100, 200},
    };
    EXPECT_EQ(lifted, expected);

    state.productOnBelt = 10.0;
    EXPECT_EQ(capacityAtBeltSpeed(state, 25), 2607);
    state.productOnBelt = 20.0;
    EXPECT_EQ(capacityAtBeltSpeed(state, 50), 10428);
}

} // namespace
