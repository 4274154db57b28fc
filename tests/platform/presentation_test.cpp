/*
 * Checks how packed profile colours become QColor values and how font settings become QFont
 * objects sized in pixels.
 */
#include "platform/presentation.h"

#include "core/calculator_state.h"

#include <gtest/gtest.h>

namespace {

// The profile packs colours as red in the low byte, blue in the high one.
TEST(PresentationTest, ColourChannelsComeFromTheirBytes)
{
    // FC is the third byte, so blue is 252; 0C in the second makes green 12.
    EXPECT_EQ(qColour(0x00FC0C00), QColor(0, 12, 252));
    EXPECT_EQ(qColour(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(qColour(0x00123456), QColor(0x56, 0x34, 0x12));
}

TEST(PresentationTest, FontsTakeFaceHeightAndWeightOnly)
{
    // Pixels are points * pixelsPerInch / 72, rounded: 44 * 96 / 72 = 58.67 gives 59, where
    // truncation would give 58.
    const struct {
        FontSetting setting;
        double pixelsPerInch;
        int pixels;
    } cases[] = {
        {{"Arial", 44, true}, 96.0, 59},
        {{"Arial", 100, false}, 96.0, 133},
        {{"Arial", 44, false}, 120.0, 73},
    };
    for (const auto& c : cases) {
        const QFont font = qFont(c.setting, c.pixelsPerInch);
        EXPECT_EQ(font.family(), "Arial");
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.setting.points << " pt at " << c.pixelsPerInch;
        EXPECT_EQ(font.bold(), c.setting.bold);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    }
}

} // namespace
