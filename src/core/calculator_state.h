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

struct CalculatorState {
    // Machine profile.
    std::string programName;
    std::string programVersion;
    std::string machineType;
    std::int32_t gearRatio = 0;
    double knifeRevsAt50Percent = 0.0;
    double beltMetresAt50Percent = 0.0;

    // Limits.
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

    // Operator inputs.
    std::int32_t knifeSpeed = 0;
    double sliceThickness = 0.0;
    std::int32_t sliceTenths = 0;
    std::int32_t bladeCount = 0;
    double productOnBelt = 0.0;
    std::int32_t productTenths = 0;

    // Results.
    std::int32_t beltSpeed = 0;
    std::int32_t capacity = 0;
    std::int32_t noBeltSpeed = 0;

    // Display texts.
    std::string beltSpeedText;
    std::string knifeSpeedText;
    std::string sliceThicknessText;
    std::string bladeCountText;
    std::string productOnBeltText;
    std::string capacityText;

    // Presentation constants. Colours: red in the lowest byte, then green, then blue.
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

    // Link settings and the maker's data.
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

    // Frame captions.
    std::string sliceThicknessCaption;
    std::string bladeCountCaption;
    std::string productOnBeltCaption;
    std::string capacityCaption;
};

// Fills the state at start-up, in the documented order; the toolkit is
// initialised by the caller between the first two steps.
void initCalculatorState(CalculatorState& state);

// Rebuilds the six display texts from the numbers; writes to no control.
void initDisplayTexts(CalculatorState& state);

// "Tranchex RZ10 V1.1b": title of message boxes, start of dialog titles, print job name.
std::string captionText(const CalculatorState& state);

// Colour as (red, green, blue) packed with red in the lowest byte.
constexpr std::int32_t packedColour(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int colourRed(std::int32_t colour) { return colour & 0xFF; }
constexpr int colourGreen(std::int32_t colour) { return (colour >> 8) & 0xFF; }
constexpr int colourBlue(std::int32_t colour) { return (colour >> 16) & 0xFF; }
