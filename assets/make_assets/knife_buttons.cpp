#include "drawn_pictures.h"
#include "panel.h"
#include "panel_parts.h"

#include <QPainter>

#include <cmath>

namespace {

// A single arrow button on a piece of the panel's own surface, so that it
// blends in where the program shows it on top of the panel.
QImage makeArrowButton(const QRect& panelSquare, int width, int height, bool up, int scale)
{
    const QImage background = makePanelBackground(scale);
    const QPointF c = squareCentre(panelSquare);
    const QRect piece(int(std::floor(c.x() - width / 2.0)), int(std::floor(c.y() - height / 2.0)), width, height);
    QImage image = background.copy(QRect(piece.topLeft() * scale, piece.size() * scale));
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    drawArrowButton(p, QPointF(width / 2.0, height / 2.0), up);
    return image;
}

} // namespace

QImage makeKnifeDown(int scale) { return makeArrowButton(knifeDownSquare, 90, 80, false, scale); }

QImage makeKnifeUp(int scale) { return makeArrowButton(knifeUpSquare, 84, 79, true, scale); }
