/*
 * Steps a font down pixel by pixel until every line fits the width.
 */
#include "ui/fitted_font.h"

#include <QFontMetrics>

#include <algorithm>

QFont fittedFont(QFont font, const QStringList& lines, int width)
{
    // The last size tried is 2, kept even if a line is still too wide.
    for (int pixels = font.pixelSize(); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (std::all_of(lines.begin(), lines.end(),
                        [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; }))
            break;
    }
    return font;
}
