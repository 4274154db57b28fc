#include "print/cut_sheet.h"

#include "core/conversions.h"
#include "platform/presentation.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const dateMask = "%dd.%mm.%yyyy / %mm/%dd/%yyyy";
const char* const timeMask = "%hh:%ii:%ss";

// Every row is placed relative to it.
constexpr QPoint sheetOrigin(250, 20);

// The sheet fonts' em heights in sheet units are their points at 96 per
// inch (100 points give 133 units, 50 give 67), the same on every screen.
constexpr int fontPixelsPerInch = 96;

enum class SheetFont { large, medium };
enum class SheetColours { ordinary, display };

struct SheetText {
    int dx;
    int dy;
    std::string text; // UTF-8
    SheetFont font;
    SheetColours colours;
};

std::string makerAddressLine(const CalculatorState& state)
{
    return state.makerCompany + ", " + state.makerStreet + ", " + state.makerTown + " (" + state.makerCountry + ")";
}

// Rows 1 to 8, drawn before the panel picture.
std::vector<SheetText> rowsAbovePicture(const CalculatorState& state)
{
    const std::string rule(58, '_');
    return {
        {0, 0, "SCHNITTBLATT / CUTSHEET", SheetFont::large, SheetColours::ordinary},
        {2300, 0, captionText(state), SheetFont::large, SheetColours::ordinary},
        {0, 300,
         "VELTAR-Maschinentyp / VELTAR-Machine-Type: " + state.machineType + " (i=" + integerText(state.gearRatio)
             + ")",
         SheetFont::large, SheetColours::ordinary},
        {0, 600, u8"Schnittstärke  / Slice-Thickness: " + state.sliceThicknessText + " mm", SheetFont::large,
         SheetColours::ordinary},
        {0, 900, "Klingenanzahl / Quantity of Blades: " + state.bladeCountText + u8" Stück/Pieces", SheetFont::large,
         SheetColours::ordinary},
        {0, 1200,
         "Produkt auf dem Band / Product on the Belt: " + trimSpaces(state.productOnBeltText) + " kg/m   (~"
             + trimSpaces(state.capacityText) + " kg/h)",
         SheetFont::large, SheetColours::ordinary},
        {0, 1500, rule, SheetFont::large, SheetColours::ordinary},
        {0, 1800, "Bitte Maschine wie folgt einstellen / Please configure machine as follows:", SheetFont::large,
         SheetColours::ordinary},
    };
}

// Rows 10 to 25, drawn after the panel picture; 10 and 11 land in its displays.
std::vector<SheetText> rowsFromPicture(const CalculatorState& state, const CutSheetStamps& stamps)
{
    const std::string rule(58, '_');
    std::vector<SheetText> rows = {
        {760, 2310, trimSpaces(state.beltSpeedText), SheetFont::large, SheetColours::display},
        {1970, 2310, trimSpaces(state.knifeSpeedText), SheetFont::large, SheetColours::display},
        {0, 3100, u8"Zusätzliche Informationen / Additional Information:", SheetFont::large, SheetColours::ordinary},
        {-150, 3290, "<", SheetFont::large, SheetColours::ordinary},
    };
    for (int i = 0; i <= 6; ++i)
        rows.push_back({0, 3400 + 300 * i, rule, SheetFont::large, SheetColours::ordinary});
    rows.push_back({0, 5700, "Erstellt / Created: " + stamps.dateText + "     -     " + stamps.timeText,
                    SheetFont::large, SheetColours::ordinary});
    rows.push_back(
        {0, 6000, "Unterschrift / Signature: " + std::string(32, '_'), SheetFont::large, SheetColours::ordinary});
    rows.push_back({0, 6400, makerAddressLine(state), SheetFont::medium, SheetColours::ordinary});
    rows.push_back({0, 6500, "Tel. " + state.makerTelephone + ", FAX " + state.makerFax, SheetFont::medium,
                    SheetColours::ordinary});
    rows.push_back({0, 6600, "Email: " + state.emailAddress + ", Internet: " + state.websiteUrl, SheetFont::medium,
                    SheetColours::ordinary});
    return rows;
}

struct SheetFonts {
    QFont large;
    QFont medium;

    explicit SheetFonts(const CalculatorState& state)
        : large(qFont(state.largeSheetFont, fontPixelsPerInch)), medium(qFont(state.mediumSheetFont, fontPixelsPerInch))
    {
    }
    const QFont& of(SheetFont font) const { return font == SheetFont::large ? large : medium; }
};

QRect pictureArea(const CalculatorState& state, const QImage& panelPicture)
{
    return QRect(sheetOrigin + QPoint(400, 2100), panelPicture.size() * state.panelPrintScale);
}

void drawRows(QPainter& painter, const CalculatorState& state, const std::vector<SheetText>& rows)
{
    const SheetFonts fonts(state);
    const QColor ink = qColour(state.sheetTextColour);
    const QColor paper = qColour(state.sheetBackColour);
    const QColor display = qColour(state.displayTextColour);
    for (const SheetText& row : rows) {
        painter.setFont(fonts.of(row.font));
        const bool onDisplay = row.colours == SheetColours::display;
        painter.setPen(onDisplay ? paper : ink);
        painter.setBackground(onDisplay ? display : paper);
        // The row's position is the top left of its character cell; Qt draws from the baseline.
        const QFontMetricsF metrics(painter.font(), painter.device());
        const QPointF baseline(sheetOrigin.x() + row.dx, sheetOrigin.y() + row.dy + metrics.ascent());
        painter.drawText(baseline, QString::fromStdString(row.text));
    }
}

// Right and bottom edges of everything drawn, in sheet units, measured with
// the fonts as the device lays them out: the character cells (which the
// opaque background fills) and any ink beyond them, and the picture.
QSizeF sheetExtent(QPaintDevice& device, const CalculatorState& state, const QImage& panelPicture,
                   const CutSheetStamps& stamps)
{
    const SheetFonts fonts(state);
    QRectF covered(pictureArea(state, panelPicture));
    std::vector<SheetText> rows = rowsAbovePicture(state);
    const std::vector<SheetText> below = rowsFromPicture(state, stamps);
    rows.insert(rows.end(), below.begin(), below.end());
    for (const SheetText& row : rows) {
        const QFontMetricsF metrics(fonts.of(row.font), &device);
        const QString text = QString::fromStdString(row.text);
        const QPointF baseline(sheetOrigin.x() + row.dx, sheetOrigin.y() + row.dy + metrics.ascent());
        const QRectF cell(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                          metrics.height());
        covered |= cell | metrics.boundingRect(text).translated(baseline);
    }
    return {covered.right(), covered.bottom()};
}

// The uniform factor that brings a sheet of that extent onto a printable
// area of that size, both from the area's top left: 1 where it fits.
double fitScale(QSizeF extent, QSizeF printable)
{
    return std::min({1.0, printable.width() / extent.width(), printable.height() / extent.height()});
}

} // namespace

CutSheetStamps cutSheetStamps(DateValue moment) { return {formatDate(dateMask, moment), formatDate(timeMask, moment)}; }

void drawCutSheet(QPainter& painter, const CalculatorState& state, const QImage& panelPicture,
                  const CutSheetStamps& stamps)
{
    painter.save();
    // Opaque mode fills each text's character cell with the background colour first.
    painter.setBackgroundMode(Qt::OpaqueMode);
    drawRows(painter, state, rowsAbovePicture(state));

    // Plain pixel replication, stored losslessly (not as JPEG) in a PDF.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const QRect area = pictureArea(state, panelPicture);
    // The picture covers what lies below it, whatever alpha it carries.
    if (panelPicture.hasAlphaChannel())
        painter.drawImage(area, panelPicture.convertToFormat(QImage::Format_RGB32));
    else
        painter.drawImage(area, panelPicture);

    drawRows(painter, state, rowsFromPicture(state, stamps));
    painter.restore();
}

bool paintCutSheet(QPaintDevice& page, const CalculatorState& state, const QImage& panelPicture,
                   const CutSheetStamps& stamps)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const double dotsPerUnitX = page.logicalDpiX() / static_cast<double>(sheetUnitsPerInch);
    const double dotsPerUnitY = page.logicalDpiY() / static_cast<double>(sheetUnitsPerInch);
    painter.scale(dotsPerUnitX, dotsPerUnitY);
    const QSizeF printable(page.width() / dotsPerUnitX, page.height() / dotsPerUnitY);
    const double fit = fitScale(sheetExtent(page, state, panelPicture, stamps), printable);
    // Where the sheet fits, its layout stays exactly as it is.
    if (fit < 1.0)
        painter.scale(fit, fit);
    drawCutSheet(painter, state, panelPicture, stamps);
    return painter.end();
}
