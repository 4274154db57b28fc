/*
 * Supplies the base the pictures are built on: an antialiased font, a filled image and the emblem.
 * The emblem is drawn on a grid of its own, 27 by 32 units, and mapped onto whatever rectangle the
 * caller gives.
 */
#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Without hinting, letters keep their proportions when a painter's scale enlarges them.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage canvas(int width, int height, const QColor& fill, int scale)
{
    // RGB32 stores no transparency, so a fill must be opaque.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void drawEmblem(QPainter& p, const QRectF& r)
{
    p.save();
    p.translate(r.topLeft());
    // The axes scale separately, so a rectangle far from 27:32 distorts the shield. An 8.5 by 10
    // badge gives about 0.315 and 0.313, which is close enough.
    p.scale(r.width() / 27.0, r.height() / 32.0);

    QPainterPath shield;
    shield.moveTo(1.0, 2.5);
    shield.quadTo(13.5, 0.0, 26.0, 2.5);
    shield.lineTo(26.0, 15.0);
    shield.cubicTo(26.0, 23.5, 19.5, 28.5, 13.5, 31.5);
    shield.cubicTo(7.5, 28.5, 1.0, 23.5, 1.0, 15.0);
    shield.closeSubpath();

    QLinearGradient fill(0, 0, 27, 32);
    fill.setColorAt(0.0, brandBlue.lighter(125));
    fill.setColorAt(1.0, brandBlueDark);
    p.setPen(QPen(QColor(10, 28, 60), 1.2));
    p.setBrush(fill);
    p.drawPath(shield);

    // Left arm of the V.
    QPainterPath left;
    left.moveTo(5.0, 6.0);
    left.lineTo(10.0, 6.0);
    left.lineTo(14.8, 20.0);
    left.lineTo(13.5, 25.5);
    left.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 240, 245));
    p.drawPath(left);

    // Right arm shaped as a knife blade with a bright cutting edge.
    QPainterPath blade;
    // Starts at the left arm's lowest point, so the two arms join into a V.
    blade.moveTo(13.5, 25.5);
    blade.lineTo(17.0, 10.0);
    blade.quadTo(19.0, 5.0, 23.0, 4.8);
    blade.quadTo(21.0, 9.0, 20.2, 12.0);
    blade.closeSubpath();
    QLinearGradient steel(14, 0, 23, 0);
    steel.setColorAt(0.0, QColor(170, 182, 198));
    steel.setColorAt(1.0, QColor(250, 252, 255));
    p.setBrush(steel);
    p.drawPath(blade);
    p.restore();
}
