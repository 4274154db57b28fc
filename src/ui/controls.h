#pragma once

#include <string>
#include <vector>

struct CalculatorState;

// The window's controls in the order of creation, which is also the Tab order.
enum class ControlId {
    panelImage,
    beltSpeedDisplay,
    knifeSpeedField,
    knifeDownButton,
    knifeUpButton,
    calculationFrame,
    makerAddressText,
    sliceThicknessFrame,
    sliceThicknessField,
    sliceRangeText,
    sliceTenthsSlider,
    sliceTenthsLabel,
    bladeCountFrame,
    bladeCountField,
    bladeRangeText,
    productOnBeltFrame,
    productOnBeltField,
    productRangeText,
    productTenthsSlider,
    productTenthsLabel,
    capacityFrame,
    capacityDisplay,
    websiteLink,
    emailLink,
    documentsLink,
    printButton,
    saveButton,
    loadButton,
    machineImage,
    qrImage,
};

constexpr int controlCount = static_cast<int>(ControlId::qrImage) + 1;

// The window's inner size; every control lies within it.
constexpr int windowWidth = 1205;
constexpr int windowHeight = 565;

enum class ControlKind { imageView, textField, imageButton, frame, staticText, spinField, slider, button };
enum class FontRole { none, display, field, button };
enum class ColourRole { none, display, input };

struct ControlDescriptor {
    ControlId id;
    const char* name; // the widget's objectName
    ControlKind kind;
    int x, y, width, height;
    FontRole font;
    ColourRole colour;
    std::string text;    // Windows-1252; caption or initial text
    std::string tooltip; // Windows-1252; "" for none
};

// Every control with its place, look and texts, composed from the state once.
std::vector<ControlDescriptor> controlTable(const CalculatorState& state);

// "Tranchex RZ10 (i=28) V1.1b"
std::string windowTitle(const CalculatorState& state);

// The eight centred lines of the maker's address, separated by "\r".
std::string makerAddress(const CalculatorState& state);
