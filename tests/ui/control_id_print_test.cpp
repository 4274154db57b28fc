/*
 * Checks how GoogleTest prints a ControlId: as the name in the control table, or as ControlId(n)
 * for a value outside it, both alone and inside a failure message.
 */
#include "control_id_print.h"

#include "core/calculator_state.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The widgets' object names are the product's own names of the controls.
TEST(ControlIdPrintTest, PrintsTheObjectNameOfEveryControl)
{
    CalculatorState state;
    initCalculatorState(state);
    std::set<int> seen;
    for (const ControlDescriptor& row : controlTable(state)) {
        EXPECT_EQ(::testing::PrintToString(row.id), row.name);
        seen.insert(static_cast<int>(row.id));
    }
    // The set drops duplicates, so its size reaches controlCount only when the table's rows carry
    // that many different ids.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(controlCount));
}

TEST(ControlIdPrintTest, PrintsAValueWithoutANameAsANumber)
{
    EXPECT_EQ(::testing::PrintToString(static_cast<ControlId>(controlCount)),
              "ControlId(" + std::to_string(controlCount) + ")");
}

TEST(ControlIdPrintTest, AFailedComparisonNamesBothControls)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ControlId::knifeSpeedField, ControlId::qrImage), "Which is: knifeSpeedField");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ControlId::knifeSpeedField, ControlId::qrImage), "Which is: qrImage");
}

} // namespace
