/*
 * Feeds texts and events to the rules behind the input fields and compares the number stored in
 * the state, the text stored beside it and the text handed back for display. Most tests are tables
 * whose rows start from a freshly initialised state, so a row can be added or moved without
 * affecting others. The slice thickness rows are sequences instead, where one state lives through
 * several events. Numbers are compared exactly, doubles included.
 */
#include "core/calculator_state.h"
#include "core/input_rules.h"

#include "event_type_print.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string spaces(std::size_t n) { return std::string(n, ' '); }

CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

// A change event stores the clamped number and its plain text but returns nothing, so typing is
// not disturbed: "8" on the way to "80" already counts as 15 while the field still shows 8. Losing
// focus returns the padded text.
TEST(KnifeSpeedFieldTest, ClampsAtOnceRewritesOnlyOnLeaving)
{
    const struct {
        const char* name;
        std::string text;
        EventType type;
        std::int32_t knifeSpeed;
        std::string knifeSpeedText;
        // std::nullopt means the field is left as the user typed it, which is different from
        // writing an empty text.
        std::optional<std::string> written;
    } cases[] = {
        {"typing 8", "8", EventType::change, 15, "15", std::nullopt},
        {"typing 80", "80", EventType::change, 80, "80", std::nullopt},
        {"leaving 80", "80", EventType::lostFocus, 80, spaces(7) + "80", spaces(7) + "80"},
        {"leaving empty", "", EventType::lostFocus, 15, spaces(7) + "15", spaces(7) + "15"},
        {"typing 250", "250", EventType::change, 100, "100", std::nullopt},
        {"padded text", spaces(7) + "75", EventType::change, 75, "75", std::nullopt},
        {"focus only rereads", "8", EventType::focus, 15, "15", std::nullopt},
        {"pasted letters", "abc", EventType::lostFocus, 15, spaces(7) + "15", spaces(7) + "15"},
        {"wraps to low 32 bits", "4294967311", EventType::change, 15, "15", std::nullopt},
        {"low 32 bits in range", "4294967346", EventType::change, 50, "50", std::nullopt},
    };
    // 4294967311 is 2^32 + 15 and 4294967346 is 2^32 + 50. Only the low 32 bits count, so they
    // give 15 and 50, where clamping the full number would give 100 for both.
    for (const auto& c : cases) {
        CalculatorState state = startState();
        const auto written = applyKnifeSpeedField(state, c.text, c.type);
        EXPECT_EQ(state.knifeSpeed, c.knifeSpeed) << c.name;
        EXPECT_EQ(state.knifeSpeedText, c.knifeSpeedText) << c.name;
        EXPECT_EQ(written, c.written) << c.name;
    }
}

// Two digits get seven spaces and three digits get five, so one digit more takes the place of two
// spaces.
TEST(StepKnifeSpeedTest, StepsTheStoredValueWithinLimits)
{
    const struct {
        std::int32_t from;
        int step;
        std::int32_t to;
        std::string text;
    } cases[] = {
        {15, -1, 15, spaces(7) + "15"},   {100, 1, 100, spaces(5) + "100"}, {75, -1, 74, spaces(7) + "74"},
        {75, 1, 76, spaces(7) + "76"},    {16, -1, 15, spaces(7) + "15"},   {99, 1, 100, spaces(5) + "100"},
        {500, 1, 100, spaces(5) + "100"}, {-3, -1, 15, spaces(7) + "15"},
    };
    for (const auto& c : cases) {
        CalculatorState state = startState();
        // Only the number is set and the stored text keeps its initial value, so the step has to
        // work from the number. It also allows starts outside the limits: 500 stepped up ends at
        // 100, -3 stepped down at 15.
        state.knifeSpeed = c.from;
        const std::string written = stepKnifeSpeed(state, c.step);
        EXPECT_EQ(state.knifeSpeed, c.to) << c.from << " " << c.step;
        EXPECT_EQ(written, c.text);
        EXPECT_EQ(state.knifeSpeedText, c.text);
    }
}

// The step comes before the clamp. "77" with down is 76 and then 10, where clamping first would
// give 9; "-4" with up is -3 and then 1, where clamping first would give 2. A click takes the
// number without a step.
TEST(BladeCountTest, StepsAndClamps)
{
    const struct {
        std::string text;
        EventType type;
        std::int32_t count;
    } cases[] = {
        {"1", EventType::down, 1},  {"10", EventType::up, 10}, {"2", EventType::up, 3},   {"2", EventType::down, 1},
        {"5", EventType::click, 5}, {"0", EventType::down, 1}, {"77", EventType::up, 10}, {"77", EventType::down, 10},
        {"-4", EventType::up, 1},   {"x", EventType::up, 1},
    };
    for (const auto& c : cases) {
        CalculatorState state = startState();
        const std::string written = applyBladeCount(state, c.text, c.type);
        EXPECT_EQ(state.bladeCount, c.count) << c.text << " " << ::testing::PrintToString(c.type);
        EXPECT_EQ(written, std::to_string(c.count));
        EXPECT_EQ(state.bladeCountText, written);
    }
}

// One event on a field with a tenths slider: the text and slider position going in, then the
// number and text expected out. The slider counts tenths, so 3 stands for 0.3.
struct RealStep {
    std::string text;
    int slider;
    EventType type;
    double value;
    std::string written;
};

// The whole part comes from the text and the tenths from the slider, then up or down moves by 1
// and the limits 1 and 148 apply. "5" with slider 3 is 5.3; "1.5" with slider 5 and down is 0.5,
// raised to 1. "+Infinity" counts as whole part 0, so up with slider 4 gives 1.4.
TEST(SliceThicknessTest, SequencesOfEvents)
{
    const struct {
        const char* name;
        std::vector<RealStep> steps;
    } cases[] = {
        {"slider then up then down",
         {{"5", 3, EventType::click, 5.3, "5.3"},
          {"5.3", 3, EventType::up, 6.3, "6.3"},
          {"6.3", 3, EventType::down, 5.3, "5.3"}}},
        {"down below the lower limit drops the tenths",
         {{"1.5", 5, EventType::down, 1.0, "1"}, {"1", 5, EventType::up, 2.5, "2.5"}}},
        {"no step at the lower limit", {{"1", 0, EventType::down, 1.0, "1"}}},
        {"up past the upper limit", {{"147.5", 5, EventType::up, 148.0, "148"}}},
        {"slider at the upper limit", {{"148", 7, EventType::click, 148.0, "148"}}},
        {"whole part from a single-precision read", {{"147.9", 0, EventType::click, 147.0, "147"}}},
        {"empty text", {{"", 4, EventType::click, 1.0, "1"}}},
        {"infinity with up", {{"+Infinity", 4, EventType::up, 1.4, "1.4"}}},
        {"not a number", {{"NaN", 4, EventType::click, 1.0, "1"}}},
        {"negative whole part clamps to the top", {{"-5", 0, EventType::click, 148.0, "148"}}},
        {"focus is no step", {{"5", 2, EventType::focus, 5.2, "5.2"}}},
    };
    for (const auto& c : cases) {
        CalculatorState state = startState();
        // The state carries over between steps, and a later step's text is what the step before it
        // wrote, as when a user presses the buttons in turn.
        for (const auto& s : c.steps) {
            const std::string written = applySliceThickness(state, s.text, s.slider, s.type);
            EXPECT_EQ(state.sliceThickness, s.value) << c.name << " at " << s.text;
            EXPECT_EQ(written, s.written) << c.name << " at " << s.text;
            EXPECT_EQ(state.sliceThicknessText, s.written) << c.name;
            // The slider position is stored as given even when the limit removes the tenths: "148"
            // with slider 7 stores 148.0 and still 7.
            EXPECT_EQ(state.sliceTenths, s.slider) << c.name;
        }
    }
}

// Same composition of whole part and tenths, but with 20 as the upper limit: "19.4" with slider 4
// and up is 20.4, cut to 20.
TEST(ProductOnBeltTest, UsesItsOwnLimits)
{
    const struct {
        const char* name;
        RealStep step;
    } cases[] = {
        {"slider above the upper limit", {"20", 4, EventType::click, 20.0, "20"}},
        {"up to the upper limit", {"19.4", 4, EventType::up, 20.0, "20"}},
        {"slider sets tenths", {"4", 5, EventType::click, 4.5, "4.5"}},
        {"up inside the range", {"4", 5, EventType::up, 5.5, "5.5"}},
        {"lower limit", {"1", 0, EventType::down, 1.0, "1"}},
        {"21 is clamped", {"21", 0, EventType::down, 20.0, "20"}},
    };
    for (const auto& c : cases) {
        CalculatorState state = startState();
        // Remembered to show that this field leaves the slice thickness alone, since the two rules
        // are alike but write to separate members.
        const double sliceBefore = state.sliceThickness;
        const std::string written = applyProductOnBelt(state, c.step.text, c.step.slider, c.step.type);
        EXPECT_EQ(state.productOnBelt, c.step.value) << c.name;
        EXPECT_EQ(written, c.step.written) << c.name;
        EXPECT_EQ(state.productOnBeltText, c.step.written) << c.name;
        EXPECT_EQ(state.productTenths, c.step.slider) << c.name;
        EXPECT_EQ(state.sliceThickness, sliceBefore) << c.name;
    }
}

} // namespace
