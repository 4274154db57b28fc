/*
 * Describes the whole window as data: one row for each control with its place, look and texts, the
 * variable texts and limits taken from the calculator state. createControl turns a row into a
 * widget, so a change of layout or wording belongs here rather than in the builder. Small helpers
 * compose the texts that several rows share or that join several settings, so a range printed in
 * the window and the one announced for its field come from the same numbers. The rows hold copies
 * of the texts: a later change of the state does not reach a table already returned.
 */
#include "ui/controls.h"

#include "core/calculator_state.h"
#include "core/conversions.h"

namespace {

// Limits 1 and 20 give "(1-20)". The text serves twice for each spin field: printed beside it as a
// static text, and as the range that assistive technology reads with the tooltip. Both calls must
// be given the same pair of limits, or the eye and the ear get different answers.
std::string rangeText(int lower, int upper) { return "(" + integerText(lower) + "-" + integerText(upper) + ")"; }

// The three spin fields differ only in place, texts, limits and frame; the
// frame's caption names them.
ControlDescriptor spinFieldRow(ControlId id, const char* name, int x, int y, const std::string& text,
                               const char* tooltip, const std::string& caption, int minimum, int maximum,
                               ControlId frame)
{
    // clang-format off
    return {id, name, ControlKind::spinField, x, y, 80, 30, FontRole::field, ColourRole::input,
            text, tooltip,
            Clicks::ignored, Enabled::always, PictureRole::none, Border::none, TextAlign::right, Entry::readOnly,
            caption, rangeText(minimum, maximum), frame, {minimum, maximum}};
    // clang-format on
}

// Names the speed and its range in German, then in English. With "Messergeschwindigkeit",
// "Knife-Speed", 10 and 100 it gives "Messergeschwindigkeit in % [###], Bereich: 10 - 100 /
// Knife-Speed in % [###], Range: 10 - 100". As the limits are already in this text, the two speed
// rows leave their range column empty; setAccessibleTexts would otherwise append the range and
// have it read once more.
std::string speedTooltip(const char* german, const char* english, int lower, int upper)
{
    // Composed once, so that both languages state the same limits.
    const std::string range = integerText(lower) + " - " + integerText(upper);
    return std::string(german) + " in % [###], Bereich: " + range + " / " + english + " in % [###], Range: " + range;
}

} // namespace

// The title is put together from the profile alone, so it needs no calculator state. In the
// example at the declaration "Tranchex" is the program's name, "RZ10" the machine type, 28 the
// gear ratio and "V1.1b" the version. The command line's version answer joins the same name and
// version without the middle part.
std::string windowTitle(const MachineProfile& profile)
{
    return profile.programName + " " + profile.machineType + " (i=" + integerText(profile.gearRatio) + ") "
           + profile.programVersion;
}

// The separator is "\r" because createControl relies on it in two places: it turns each into a
// line break for the label, and splits the text there to find a font in which the lines fit. With
// another separator the address would be measured as one long line. The order is company, street,
// town, country, telephone, fax, email and website.
std::string makerAddress(const LinkSettings& links)
{
    // A "\r" inside one of the settings would add a line to the label, whose height is fixed in
    // the table. An empty setting still keeps its line.
    return links.makerCompany + "\r" + links.makerStreet + "\r" + links.makerTown + "\r- " + links.makerCountry
           + " -\rTel. " + links.makerTelephone + "\rFax " + links.makerFax + "\rEmail: " + links.emailAddress
           + "\rInternet:" + links.websiteUrl;
}

// The rows stand in the order of ControlId, and that order also decides what lies on top: Qt
// paints a later sibling over an earlier one, so the panel picture comes before the displays on
// it, and the calculation frame before the groups inside it. A frame also precedes the rows that
// name it as their parent. Places count from the window's corner even for those rows. The range
// texts name no frame: they are children of the window that merely lie over one. The u8 texts need
// literals of plain char, as up to C++17.
std::vector<ControlDescriptor> controlTable(const CalculatorState& s)
{
    using K = ControlKind;
    using F = FontRole;
    using C = ColourRole;
    using I = ControlId;
    using P = PictureRole;
    // Shared by the labels beside the two tenths sliders and by the sliders' accessible range, so
    // that the printed and the announced text agree. It is text only: the positions a slider can
    // take are set in createControl, and a change here does not move them.
    const std::string sliderRange = "(.1-.9)";
    // One row per control, its columns in a fixed order: id, name, kind, x,
    // y, width, height, font, colour; then text, tooltip; then as far as
    // needed: clicks, enabled, picture, border, align, entry; label, range,
    // frame, limits.
    // clang-format off
    return {
        {I::panelImage,          "panelImage",          K::imageView,     10,  10, 1185, 277, F::none,    C::none,
            "", "", Clicks::ignored, Enabled::never, P::panel, Border::sunkenWide, TextAlign::left, Entry::readOnly,
            "Bedienfeld der RZ10 / RZ10 Control Panel"},
        {I::beltSpeedDisplay,    "beltSpeedDisplay",    K::textField,     30,  70,  215,  70, F::display, C::display,
            s.beltSpeedText, speedTooltip("Bandgeschwindigkeit", "Belt-Speed", s.beltSpeedMin, s.beltSpeedMax),
            Clicks::ignored, Enabled::always, P::none, Border::none, TextAlign::left, Entry::readOnly,
            "Bandgeschwindigkeit / Belt-Speed"},
        {I::knifeSpeedField,     "knifeSpeedField",     K::textField,    435,  70,  215,  70, F::display, C::display,
            s.knifeSpeedText, speedTooltip("Messergeschwindigkeit", "Knife-Speed", s.knifeSpeedMin, s.knifeSpeedMax),
            Clicks::ignored, Enabled::always, P::none, Border::none, TextAlign::left, Entry::digits,
            "Messergeschwindigkeit / Knife-Speed"},
        {I::knifeDownButton,     "knifeDownButton",     K::imageButton,  448, 148,   80,  80, F::none,    C::none,
            "", "Reduziere Messergeschwindigkeit / Reduce Knife-Speed",
            Clicks::repeated, Enabled::always, P::knifeDown},
        {I::knifeUpButton,       "knifeUpButton",       K::imageButton,  559, 148,   80,  80, F::none,    C::none,
            "", u8"Erhöhe Messergeschwindigkeit / Increase Knife-Speed",
            Clicks::repeated, Enabled::always, P::knifeUp},
        {I::calculationFrame,    "calculationFrame",    K::frame,         10, 294,  435, 260, F::none,    C::none,
            "Berechnung / Calculation", ""},
        {I::makerAddressText,    "makerAddressText",    K::staticText,  1035, 445,  160, 110, F::fitted,  C::none,
            makerAddress(s), "", Clicks::ignored, Enabled::always, P::none, Border::sunken, TextAlign::centre},
        {I::sliceThicknessFrame, "sliceThicknessFrame", K::frame,         20, 310,  200,  80, F::none,    C::none,
            s.sliceThicknessCaption, ""},
        spinFieldRow(I::sliceThicknessField, "sliceThicknessField", 30, 330, s.sliceThicknessText,
            u8"Gewünschte Schnittstärke [##.#] / Favoured Slice-Thickness [##.#]",
            s.sliceThicknessCaption, s.sliceThicknessMin, s.sliceThicknessMax, I::sliceThicknessFrame),
        {I::sliceRangeText,      "sliceRangeText",      K::staticText,   130, 331,   80,  27, F::field,   C::none,
            rangeText(s.sliceThicknessMin, s.sliceThicknessMax), ""},
        {I::sliceTenthsSlider,   "sliceTenthsSlider",   K::slider,        23, 364,   93,  20, F::none,    C::none,
            "", u8"Schnittstärke 1/10mm [.#] / Slice-Thickness 1/10mm [.#]",
            Clicks::raised, Enabled::always, P::none, Border::none, TextAlign::left, Entry::readOnly,
            u8"Schnittstärke / Slice-Thickness 1/10 mm", sliderRange, I::sliceThicknessFrame},
        {I::sliceTenthsLabel,    "sliceTenthsLabel",    K::staticText,   130, 360,   80,  27, F::field,   C::none,
            sliderRange, ""},
        {I::bladeCountFrame,     "bladeCountFrame",     K::frame,         20, 400,  200,  80, F::none,    C::none,
            s.bladeCountCaption, ""},
        spinFieldRow(I::bladeCountField, "bladeCountField", 30, 420, s.bladeCountText,
            "Anzahl der Klingen [##] / Quantity of the Blades [##]",
            s.bladeCountCaption, s.bladeCountMin, s.bladeCountMax, I::bladeCountFrame),
        {I::bladeRangeText,      "bladeRangeText",      K::staticText,   130, 421,   80,  27, F::field,   C::none,
            rangeText(s.bladeCountMin, s.bladeCountMax), ""},
        {I::productOnBeltFrame,  "productOnBeltFrame",  K::frame,        235, 310,  200,  80, F::none,    C::none,
            s.productOnBeltCaption, ""},
        spinFieldRow(I::productOnBeltField, "productOnBeltField", 245, 330, s.productOnBeltText,
            "Produkt auf dem Transportband [##] / Product on the Transport-Belt [##]",
            s.productOnBeltCaption, s.productOnBeltMin, s.productOnBeltMax, I::productOnBeltFrame),
        {I::productRangeText,    "productRangeText",    K::staticText,   345, 331,   80,  27, F::field,   C::none,
            rangeText(s.productOnBeltMin, s.productOnBeltMax), ""},
        {I::productTenthsSlider, "productTenthsSlider", K::slider,       238, 364,   93,  20, F::none,    C::none,
            "", "Produkt auf Band 1/10mm [.#] / Product on the Transport-Belt 1/10mm [.#]",
            Clicks::raised, Enabled::always, P::none, Border::none, TextAlign::left, Entry::readOnly,
            "Prod. auf Band / Prod. on Belt 1/10 kg/m", sliderRange, I::productOnBeltFrame},
        {I::productTenthsLabel,  "productTenthsLabel",  K::staticText,   345, 360,   80,  27, F::field,   C::none,
            sliderRange, ""},
        {I::capacityFrame,       "capacityFrame",       K::frame,        235, 400,  200,  80, F::none,    C::none,
            s.capacityCaption, ""},
        {I::capacityDisplay,     "capacityDisplay",     K::textField,    245, 420,  100,  30, F::field,   C::none,
            s.capacityText, u8"Mögliche Kapazität [####] / Possible Capacity [####]",
            Clicks::ignored, Enabled::always, P::none, Border::none, TextAlign::left, Entry::readOnly,
            s.capacityCaption, "", I::capacityFrame},
        {I::websiteLink,         "websiteLink",         K::button,       825, 504,  200,  50, F::field,   C::none,
            s.websiteLinkText, "Zur VELTAR-Webseite / To the VELTAR-Website", Clicks::raised},
        {I::emailLink,           "emailLink",           K::button,       825, 444,  200,  50, F::field,   C::none,
            s.emailLinkText, "Sende Email zu VELTAR / Send Email to VELTAR", Clicks::raised},
        {I::documentsLink,       "documentsLink",       K::button,       825, 300,  200,  50, F::field,   C::none,
            s.documentsLinkText, "Zu PDF-Dateien mit weiteren Informationen / To PDF-Files with further Informations",
            Clicks::raised, Enabled::withInfoFolder},
        {I::printButton,         "printButton",         K::button,       313, 500,  121,  35, F::button,  C::none,
            "Drucken / Print", "Sende die Daten an den Drucker / Send the Datas to the Printer", Clicks::raised},
        {I::saveButton,          "saveButton",          K::button,        20, 500,  121,  35, F::button,  C::none,
            "Speichern / Save", "Speichere Einstellungen in eine Datei / Save Parameters to a File", Clicks::raised},
        {I::loadButton,          "loadButton",          K::button,       167, 500,  121,  35, F::button,  C::none,
            "Laden / Load", "Lade Einstellungen aus einer Datei / Load Parameters from a File", Clicks::raised},
        {I::machineImage,        "machineImage",        K::imageView,    455, 300,  358, 253, F::none,    C::none,
            "", "Bild der " + s.machineType + " Bandschneidemaschine / Picture of the " + s.machineType
                    + " Belt Cutting Machine",
            Clicks::raised, Enabled::always, P::machine},
        {I::qrImage,             "qrImage",             K::imageView,   1055, 300,  140, 140, F::none,    C::none,
            "", "QR-Code mit Link auf die VELTAR-Webseite / QR-Code with Link to the VELTAR-Website",
            Clicks::raised, Enabled::always, P::qr},
    };
    // clang-format on
}
