/*
 * Turns the state's packed colours and font settings into the Qt objects that painting needs.
 */
#include "platform/presentation.h"

#include "core/calculator_state.h"

#include <cmath>

QColor qColour(std::int32_t packed) { return QColor(colourRed(packed), colourGreen(packed), colourBlue(packed)); }

int fontPixelHeight(int points, double pixelsPerInch)
{
    // 10 points at 96 pixels per inch give 13.33, rounded to 13.
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
}

QFont qFont(const FontSetting& setting, double pixelsPerInch)
{
    QFont font(QString::fromStdString(setting.face));
    font.setStyleHint(QFont::SansSerif);
    // Given in pixels so that Qt does not scale by the device's resolution again.
    font.setPixelSize(fontPixelHeight(setting.points, pixelsPerInch));
    font.setWeight(setting.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
