#pragma once

#include "core/calculator_state.h"
#include "core/date_stamp.h"

#include <string>

class QImage;
class QPainter;
class QPaintDevice;

// The creation stamp of a sheet, UTF-8 like every sheet text.
struct CutSheetStamps {
    std::string dateText; // "21.04.2016 / 04/21/2016"
    std::string timeText; // "09:05:03"
};

CutSheetStamps cutSheetStamps(DateValue moment);

// Sheet layout units per inch of paper, whatever the device's resolution,
// so the sheet fills an A4 portrait page on every printer and in every PDF.
constexpr int sheetUnitsPerInch = 600;

// Draws rows 1 to 25 in their order. The painter's coordinates must already
// be sheet units from the top left of the printable area (paintCutSheet does that).
void drawCutSheet(QPainter& painter, const CalculatorState& state, const QImage& panelPicture,
                  const CutSheetStamps& stamps);

// Paints the sheet onto a page device (a QPrinter or QPdfWriter whose
// settings are final) in sheet units, shrunk uniformly towards the printable
// area's top left when the paper is too small for it; for a printer this
// starts and ends the document and its single page. False when painting
// cannot begin.
bool paintCutSheet(QPaintDevice& page, const CalculatorState& state, const QImage& panelPicture,
                   const CutSheetStamps& stamps);
