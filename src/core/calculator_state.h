#pragma once

#include <cstdint>
#include <string>

// Texts are UTF-8. Those written into parameter files are ASCII, so the
// file's 8-bit form holds them byte for byte.

struct FontSetting {
    std::string face;
    std::int32_t points = 0;
    bool bold = false;
};

// The record is made of parts, so that a function's signature says which
// of them it reads and writes: the profile, limits, presentation, links and
// captions are fixed at start-up; the inputs, results and display texts
// change while the program runs. The parts are bases, so every field is
// still the record's own (state.knifeSpeed) and a CalculatorState is passed
// wherever one of its parts is asked for.

// Fixed when the program is built.
struct MachineProfile {
    std::string programName;
    std::string programVersion;
    std::string machineType;
    std::int32_t gearRatio = 0;
    double knifeRevsAt50Percent = 0.0;
    double beltMetresAt50Percent = 0.0;
};

struct Limits {
    std::int32_t beltSpeedMin = 0;
    std::int32_t beltSpeedMax = 0;
    std::int32_t knifeSpeedMin = 0;
    std::int32_t knifeSpeedMax = 0;
    std::int32_t sliceThicknessMin = 0;
    std::int32_t sliceThicknessMax = 0;
    std::int32_t bladeCountMin = 0;
    std::int32_t bladeCountMax = 0;
    std::int32_t productOnBeltMin = 0;
    std::int32_t productOnBeltMax = 0;
};

// What the operator sets, also restored from a parameter file.
struct OperatorInputs {
    std::int32_t knifeSpeed = 0;
    double sliceThickness = 0.0;
    std::int32_t sliceTenths = 0;
    std::int32_t bladeCount = 0;
    double productOnBelt = 0.0;
    std::int32_t productTenths = 0;
};

struct Results {
    std::int32_t beltSpeed = 0;
    std::int32_t capacity = 0;
    std::int32_t noBeltSpeed = 0;
};

// What the window shows for each number; shown and printed in place of it.
struct DisplayTexts {
    std::string beltSpeedText;
    std::string knifeSpeedText;
    std::string sliceThicknessText;
    std::string bladeCountText;
    std::string productOnBeltText;
    std::string capacityText;
};

// Colours: red in the lowest byte, then green, then blue.
struct Presentation {
    std::int32_t speedTextWidth = 0;
    std::int32_t capacityTextWidth = 0;
    std::string outOfRangeMarker;
    std::int32_t displayTextColour = 0;
    std::int32_t inputTextColour = 0;
    std::int32_t sheetTextColour = 0;
    std::int32_t sheetBackColour = 0;
    std::int32_t panelPrintScale = 0;
    FontSetting displayFont;
    FontSetting fieldFont;
    FontSetting largeSheetFont;
    FontSetting mediumSheetFont;
    FontSetting buttonFont;
};

// The link targets and the maker's data.
struct LinkSettings {
    std::string websiteUrl;
    std::string websiteLinkText;
    std::string emailAddress;
    std::string emailLinkText;
    std::string documentsLinkText;
    std::string infoFolder;
    std::string makerCompany;
    std::string makerStreet;
    std::string makerTown;
    std::string makerCountry;
    std::string makerTelephone;
    std::string makerFax;
};

struct FrameCaptions {
    std::string sliceThicknessCaption;
    std::string bladeCountCaption;
    std::string productOnBeltCaption;
    std::string capacityCaption;
};

struct CalculatorState : MachineProfile,
                         Limits,
                         OperatorInputs,
                         Results,
                         DisplayTexts,
                         Presentation,
                         LinkSettings,
                         FrameCaptions {};

// Fills the state at start-up, in the documented order; the toolkit is
// initialised by the caller between the first two steps.
void initCalculatorState(CalculatorState& state);

// The six display texts of the numbers, as start-up and loading show them:
// the capacity unpadded, the belt speed as a number even when out of range.
DisplayTexts displayTextsOf(const OperatorInputs& inputs, const Results& results, const Presentation& presentation);

// Rebuilds the state's display texts (displayTextsOf); writes to no control.
void initDisplayTexts(CalculatorState& state);

// "Tranchex RZ10 V1.1b": title of message boxes, start of dialog titles, print job name.
std::string captionText(const MachineProfile& profile);

// Colour as (red, green, blue) packed with red in the lowest byte.
constexpr std::int32_t packedColour(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int colourRed(std::int32_t colour) { return colour & 0xFF; }
constexpr int colourGreen(std::int32_t colour) { return (colour >> 8) & 0xFF; }
constexpr int colourBlue(std::int32_t colour) { return (colour >> 16) & 0xFF; }
