#pragma once

#include <optional>
#include <string>
#include <vector>

struct CalculatorState;
struct LinkSettings;
struct MachineProfile;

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
// none: the window's small font; fitted: that font, smaller where a line
// would not fit the control.
enum class FontRole { none, fitted, display, field, button };
enum class ColourRole { none, display, input };
// Whether clicking the control, or moving a slider, raises a click event;
// repeated: a button also raises one at every repeat while held, at the pace
// of the spin fields' arrows.
enum class Clicks { ignored, raised, repeated };
// Whether the control takes input; the documents link only works while the
// information folder can be listed.
enum class Enabled { always, never, withInfoFolder };
// Which of the decoded pictures an image view or image button shows.
enum class PictureRole { none, panel, knifeDown, knifeUp, machine, qr };
// The edge of an image view or static text; the wide one is two pixels.
enum class Border { none, sunken, sunkenWide };
// Across a text field, spin field or static text; down, the text is always centred.
enum class TextAlign { left, centre, right };
// What the operator may type into a text field or a spin field's text; each
// typed change of a digits field raises a change event.
enum class Entry { readOnly, digits };

// One row of the table. The columns after the tooltip have defaults, so a row
// lists them only as far as its last value that differs; a new column goes at
// the end with a default and the builder applies it.
struct ControlDescriptor {
    ControlId id;
    const char* name; // the widget's objectName
    ControlKind kind;
    int x, y, width, height;
    FontRole font;
    ColourRole colour;
    std::string text;    // UTF-8; caption or initial text
    std::string tooltip; // UTF-8; "" for none
    Clicks clicks = Clicks::ignored;
    Enabled enabled = Enabled::always;
    PictureRole picture = PictureRole::none;
    Border border = Border::none;
    TextAlign align = TextAlign::left;
    Entry entry = Entry::readOnly;
    // For assistive technology. A field or slider has no caption of its own:
    // it is named by the frame caption or panel label it sits on. Other
    // controls are named by their caption, else by their tooltip.
    std::string label = "";
    // Read with the tooltip, which describes the control.
    std::string range = "";
    // The frame the control lies in; the frame then labels it.
    std::optional<ControlId> frame = std::nullopt;
    // A spin field's input limits, offered to assistive technology.
    struct Limits {
        int minimum = 0;
        int maximum = 0;
    } limits = {};
};

// Every control with its place, look and texts, composed from the state once.
std::vector<ControlDescriptor> controlTable(const CalculatorState& state);

// "Tranchex RZ10 (i=28) V1.1b"
std::string windowTitle(const MachineProfile& profile);

// The eight centred lines of the maker's address, separated by "\r".
std::string makerAddress(const LinkSettings& links);
