/*
 * Gives the record its start-up values and turns its numbers into the texts first shown. The
 * start-up function sets the parts one after another, then has the display texts built from the
 * inputs, results and text widths just stored, so that step stays last. Building the texts changes
 * no number, so it can be repeated whenever the numbers have been replaced.
 */
#include "core/calculator_state.h"

#include "core/conversions.h"

void initCalculatorState(CalculatorState& state)
{
    // Fields not set below fall back to their defaults: sliceTenths, productTenths and noBeltSpeed
    // to 0.
    state = CalculatorState{};

    state.programName = "Tranchex";
    state.programVersion = "V" TRANCHEX_RELEASE;

    state.displayTextColour = packedColour(255, 0, 0);
    state.inputTextColour = packedColour(0, 12, 252);
    state.sheetTextColour = packedColour(0, 0, 0);
    state.sheetBackColour = packedColour(255, 255, 255);
    state.speedTextWidth = 11;
    state.capacityTextWidth = 13;
    state.displayFont = {"Arial", 44, false};
    state.fieldFont = {"Arial", 15, false};
    state.largeSheetFont = {"Arial", 100, false};
    state.mediumSheetFont = {"Arial", 50, false};
    state.buttonFont = {"Arial", 10, true};
    state.panelPrintScale = 3;

    state.outOfRangeMarker = "#####";
    state.machineType = "RZ10";
    state.gearRatio = 28;
    state.beltMetresAt50Percent = 8.69;
    state.knifeRevsAt50Percent = 391.4;

    // 34 agrees with computeResults for the inputs below: 5.0 * 2 * (391.4 * 75 / 50) / 1000 * 50
    // / 8.69 is about 33.78, rounded to 34. The capacity is 0 here; recalculate works it out.
    state.beltSpeed = 34;
    state.beltSpeedMax = 100;
    state.beltSpeedMin = 15;
    state.knifeSpeed = 75;
    state.knifeSpeedMax = 100;
    state.knifeSpeedMin = 15;
    state.sliceThicknessMax = 148;
    state.sliceThickness = 5.0;
    state.sliceThicknessMin = 1;
    state.bladeCount = 2;
    state.bladeCountMax = 10;
    state.bladeCountMin = 1;
    state.productOnBelt = 4.0;
    state.productOnBeltMax = 20;
    state.productOnBeltMin = 1;
    state.capacity = 0;

    state.websiteUrl = "https://www.veltar.example";
    state.websiteLinkText = "www.veltar.example";
    state.emailAddress = "info@veltar.example";
    state.emailLinkText = "info@veltar.example";
    state.makerCompany = "VELTAR Maschinenbau GmbH";
    state.makerStreet = "Schneidweg 12";
    state.makerTown = "12345 Musterstadt";
    state.makerCountry = "Germany";
    state.makerTelephone = "+49 1234 56789-0";
    state.makerFax = "+49 1234 56789-99";
    // machineType must be set by now: this line and the next build it into their texts.
    state.documentsLinkText = "Info-PDFs (" + state.machineType + ")";
    state.infoFolder = ".\\" + state.machineType + "-TX-Info-PDFs";
    state.sliceThicknessCaption = u8"Schnittstärke / Slice-Thickness (mm)";
    state.bladeCountCaption = "Klingenanzahl / Quantity of Blades";
    state.productOnBeltCaption = "Prod. auf Band / Prod. on Belt (kg/m)";
    state.capacityCaption = u8"~Kapazität / ~Capacity (kg/h)";

    initDisplayTexts(state);
}

DisplayTexts displayTextsOf(const OperatorInputs& inputs, const Results& results, const Presentation& presentation)
{
    DisplayTexts texts;
    // padForDisplay gives width minus length characters: with width 11, "34" becomes 9 characters
    // and "100" becomes 8.
    texts.beltSpeedText = padForDisplay(integerText(results.beltSpeed), presentation.speedTextWidth);
    texts.knifeSpeedText = padForDisplay(integerText(inputs.knifeSpeed), presentation.speedTextWidth);
    texts.sliceThicknessText = realText(inputs.sliceThickness);
    texts.bladeCountText = integerText(inputs.bladeCount);
    texts.productOnBeltText = realText(inputs.productOnBelt);
    texts.capacityText = integerText(results.capacity);
    return texts;
}

void initDisplayTexts(CalculatorState& state)
{
    // The cast picks out one base, so the assignment replaces the six texts and leaves every other
    // field alone.
    static_cast<DisplayTexts&>(state) = displayTextsOf(state, state, state);
}

std::string captionText(const MachineProfile& profile)
{
    return profile.programName + " " + profile.machineType + " " + profile.programVersion;
}
