/*
 * Checks the record that initCalculatorState fills: the numbers, limits, colours, fonts, captions
 * and maker data present right after start-up. It also checks the display texts that
 * initDisplayTexts makes from the numbers. Each test creates and initialises a CalculatorState of
 * its own, so nothing passes from one test to the next and their order is free. The texts are
 * fields beside the numbers, so a test that changes numbers has to call initDisplayTexts before it
 * compares texts.
 */
#include "core/calculator_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Spells out padding by its length, which would be hard to count in a literal.
std::string spaces(std::size_t n) { return std::string(n, ' '); }

TEST(CalculatorStateTest, StartUpValues)
{
    CalculatorState state;
    initCalculatorState(state);

    EXPECT_EQ(state.programName, "Tranchex");
    EXPECT_EQ(state.programVersion, "V1.1b");
    EXPECT_EQ(state.machineType, "RZ10");
    EXPECT_EQ(state.gearRatio, 28);
    // Compared exactly, which works for a value set from the same decimal literal; one computed at
    // run time could differ in its last bit.
    EXPECT_EQ(state.knifeRevsAt50Percent, 391.4);
    EXPECT_EQ(state.beltMetresAt50Percent, 8.69);

    // Nine characters, not eleven: the padded text is as long as speedTextWidth less the length of
    // the number, 11 - 2 = 9.
    EXPECT_EQ(state.beltSpeedText, spaces(7) + "34");
    EXPECT_EQ(state.knifeSpeedText, spaces(7) + "75");
    EXPECT_EQ(state.sliceThicknessText, "5");
    EXPECT_EQ(state.bladeCountText, "2");
    EXPECT_EQ(state.productOnBeltText, "4");
    EXPECT_EQ(state.capacityText, "0");
    EXPECT_EQ(state.noBeltSpeed, 0);
    EXPECT_EQ(state.sliceTenths, 0);
    EXPECT_EQ(state.productTenths, 0);
    EXPECT_EQ(state.beltSpeed, 34);
    EXPECT_EQ(state.capacity, 0);

    // The limits are copied when the table is built, so it has to come after the initialisation.
    const struct {
        const char* name;
        std::int32_t lower, upper, expectedLower, expectedUpper;
    } limits[] = {
        {"belt speed", state.beltSpeedMin, state.beltSpeedMax, 15, 100},
        {"knife speed", state.knifeSpeedMin, state.knifeSpeedMax, 15, 100},
        {"slice thickness", state.sliceThicknessMin, state.sliceThicknessMax, 1, 148},
        {"blade count", state.bladeCountMin, state.bladeCountMax, 1, 10},
        {"product on belt", state.productOnBeltMin, state.productOnBeltMax, 1, 20},
    };
    for (const auto& l : limits) {
        EXPECT_EQ(l.lower, l.expectedLower) << l.name;
        EXPECT_EQ(l.upper, l.expectedUpper) << l.name;
    }
}

TEST(CalculatorStateTest, PresentationConstants)
{
    CalculatorState state;
    initCalculatorState(state);

    EXPECT_EQ(state.displayTextColour, 255);
    EXPECT_EQ(state.inputTextColour, 16518144);
    EXPECT_EQ(state.sheetTextColour, 0);
    EXPECT_EQ(state.sheetBackColour, 16777215);
    // Blue is the third byte and green the second, the reverse of the usual RRGGBB order: 16518144
    // = 252 * 65536 + 12 * 256 + 0. In this order the display colour 255 has neither blue nor
    // green.
    EXPECT_EQ(colourBlue(state.inputTextColour), 252);
    EXPECT_EQ(colourGreen(state.inputTextColour), 12);
    EXPECT_EQ(state.speedTextWidth, 11);
    EXPECT_EQ(state.capacityTextWidth, 13);
    EXPECT_EQ(state.outOfRangeMarker, "#####");
    EXPECT_EQ(state.panelPrintScale, 3);

    const struct {
        const char* name;
        // A reference, so the rows look at the fonts inside `state`, which has to outlive the
        // table.
        const FontSetting& font;
        int points;
        bool bold;
    } fonts[] = {
        {"display", state.displayFont, 44, false},
        {"field", state.fieldFont, 15, false},
        {"large sheet", state.largeSheetFont, 100, false},
        {"medium sheet", state.mediumSheetFont, 50, false},
        {"button", state.buttonFont, 10, true},
    };
    for (const auto& f : fonts) {
        EXPECT_EQ(f.font.face, "Arial") << f.name;
        EXPECT_EQ(f.font.points, f.points) << f.name;
        EXPECT_EQ(f.font.bold, f.bold) << f.name;
    }
}

TEST(CalculatorStateTest, LinksCaptionsAndMakerData)
{
    CalculatorState state;
    initCalculatorState(state);

    // The machine type stands between name and version, each separated by one blank.
    EXPECT_EQ(captionText(state), "Tranchex RZ10 V1.1b");
    EXPECT_EQ(state.documentsLinkText, "Info-PDFs (RZ10)");
    EXPECT_EQ(state.infoFolder, ".\\RZ10-TX-Info-PDFs");
    EXPECT_EQ(state.websiteUrl, "https://www.veltar.example");
    EXPECT_EQ(state.websiteLinkText, "www.veltar.example");
    EXPECT_EQ(state.emailAddress, "info@veltar.example");
    EXPECT_EQ(state.emailLinkText, "info@veltar.example");
    EXPECT_EQ(state.makerCompany, "VELTAR Maschinenbau GmbH");
    EXPECT_EQ(state.makerStreet, "Schneidweg 12");
    EXPECT_EQ(state.makerTown, "12345 Musterstadt");
    EXPECT_EQ(state.makerCountry, "Germany");
    EXPECT_EQ(state.makerTelephone, "+49 1234 56789-0");
    EXPECT_EQ(state.makerFax, "+49 1234 56789-99");
    // The u8 prefix makes the umlaut UTF-8 whatever character set the compiler uses for plain
    // literals. Up to C++17 such a literal is still made of plain char; from C++20 on it is
    // char8_t and no longer compares with ordinary strings.
    EXPECT_EQ(state.sliceThicknessCaption, u8"Schnittstärke / Slice-Thickness (mm)");
    EXPECT_EQ(state.bladeCountCaption, "Klingenanzahl / Quantity of Blades");
    EXPECT_EQ(state.productOnBeltCaption, "Prod. auf Band / Prod. on Belt (kg/m)");
    EXPECT_EQ(state.capacityCaption, u8"~Kapazität / ~Capacity (kg/h)");
}

TEST(CalculatorStateTest, StartUpStartsFromAnEmptyRecord)
{
    CalculatorState state;
    // Values that differ from the start-up ones, so the test fails if initialising leaves an old
    // result standing.
    state.capacity = 999;
    state.sliceTenths = 7;
    state.noBeltSpeed = 1;
    initCalculatorState(state);
    EXPECT_EQ(state.capacity, 0);
    EXPECT_EQ(state.sliceTenths, 0);
    EXPECT_EQ(state.noBeltSpeed, 0);
}

TEST(InitDisplayTextsTest, FormatsTheNumbersAsTheyStand)
{
    const struct {
        const char* name;
        std::int32_t beltSpeed;
        std::int32_t knifeSpeed;
        double sliceThickness;
        std::int32_t capacity;
        std::string beltText, knifeText, sliceText, capacityText;
    } cases[] = {
        {"limits", 100, 15, 148.0, 1418, spaces(5) + "100", spaces(7) + "15", "148", "1418"},
        {"tenths", 34, 75, 1.5, 0, spaces(7) + "34", spaces(7) + "75", "1.5", "0"},
        {"out of range is still a number", 250, 75, 5.0, 10, spaces(5) + "250", spaces(7) + "75", "5", "10"},
    };
    for (const auto& c : cases) {
        CalculatorState state;
        initCalculatorState(state);
        state.beltSpeed = c.beltSpeed;
        state.knifeSpeed = c.knifeSpeed;
        state.sliceThickness = c.sliceThickness;
        state.capacity = c.capacity;
        // Only the two speeds are padded; slice thickness and capacity come out bare. The belt
        // speed 250 is above its limit of 100 and is still written as a number, not as
        // outOfRangeMarker: judging the range is not part of this step.
        initDisplayTexts(state);
        EXPECT_EQ(state.beltSpeedText, c.beltText) << c.name;
        EXPECT_EQ(state.knifeSpeedText, c.knifeText) << c.name;
        EXPECT_EQ(state.sliceThicknessText, c.sliceText) << c.name;
        EXPECT_EQ(state.capacityText, c.capacityText) << c.name;
    }
}

} // namespace
