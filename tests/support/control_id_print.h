/*
 * Makes GoogleTest print a control's name in failure messages. PrintTo asks controlIdName for the
 * text and falls back to the number when it gets a null pointer. Both functions are inline, so
 * several test files can include the header without clashing at link time.
 */
#pragma once

#include "ui/controls.h"

#include <ostream>

// Failed assertions name the control ("knifeSpeedField") instead of its value.
// No default case: a new enumerator without a name here fails the build.
inline const char* controlIdName(ControlId id)
{
    // The names are string literals, so the returned pointer stays valid for the whole run and
    // nobody has to free it. Each text repeats its enumerator's spelling and has to be changed
    // along with it.
    switch (id) {
    case ControlId::panelImage:
        return "panelImage";
    case ControlId::beltSpeedDisplay:
        return "beltSpeedDisplay";
    case ControlId::knifeSpeedField:
        return "knifeSpeedField";
    case ControlId::knifeDownButton:
        return "knifeDownButton";
    case ControlId::knifeUpButton:
        return "knifeUpButton";
    case ControlId::calculationFrame:
        return "calculationFrame";
    case ControlId::makerAddressText:
        return "makerAddressText";
    case ControlId::sliceThicknessFrame:
        return "sliceThicknessFrame";
    case ControlId::sliceThicknessField:
        return "sliceThicknessField";
    case ControlId::sliceRangeText:
        return "sliceRangeText";
    case ControlId::sliceTenthsSlider:
        return "sliceTenthsSlider";
    case ControlId::sliceTenthsLabel:
        return "sliceTenthsLabel";
    case ControlId::bladeCountFrame:
        return "bladeCountFrame";
    case ControlId::bladeCountField:
        return "bladeCountField";
    case ControlId::bladeRangeText:
        return "bladeRangeText";
    case ControlId::productOnBeltFrame:
        return "productOnBeltFrame";
    case ControlId::productOnBeltField:
        return "productOnBeltField";
    case ControlId::productRangeText:
        return "productRangeText";
    case ControlId::productTenthsSlider:
        return "productTenthsSlider";
    case ControlId::productTenthsLabel:
        return "productTenthsLabel";
    case ControlId::capacityFrame:
        return "capacityFrame";
    case ControlId::capacityDisplay:
        return "capacityDisplay";
    case ControlId::websiteLink:
        return "websiteLink";
    case ControlId::emailLink:
        return "emailLink";
    case ControlId::documentsLink:
        return "documentsLink";
    case ControlId::printButton:
        return "printButton";
    case ControlId::saveButton:
        return "saveButton";
    case ControlId::loadButton:
        return "loadButton";
    case ControlId::machineImage:
        return "machineImage";
    case ControlId::qrImage:
        return "qrImage";
    }
    // Reached when the value matches no enumerator, which a cast from a number can produce; the
    // caller must check for null.
    return nullptr;
}

// Found by GoogleTest through argument-dependent lookup. Every test file that
// compares controls includes this, so all see the same printer.
inline void PrintTo(ControlId id, std::ostream* os)
{
    // Streaming a null const char* is undefined, hence the check. A value of 999 without an
    // enumerator would print as ControlId(999).
    if (const char* name = controlIdName(id))
        *os << name;
    else
        *os << "ControlId(" << static_cast<int>(id) << ")";
}
