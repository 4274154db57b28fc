/*
 * Draws the slicing machine in side view, with the product moving from left to right, on a grid of
 * 358 by 253 points. The painting runs from back to front, and later shapes hide or tint what lies
 * under them, so the order of the blocks is part of the drawing: the housing must come after the
 * belt, the log and the guard, whose ends it covers. Coordinates are fixed numbers on one shared
 * grid, so moving a part usually means moving its gradient and its neighbours as well.
 */
#include "drawing.h"
#include "drawn_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace {

// The two points are in the painter's coordinates, not relative to the shape, so they have to be
// moved along with it. Points that differ only in y shade from top to bottom, those that differ
// only in x from left to right. Beyond either point the end colour simply continues.
QLinearGradient stainless(const QPointF& from, const QPointF& to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(238, 241, 244));
    g.setColorAt(0.45, QColor(200, 205, 211));
    g.setColorAt(0.55, QColor(184, 190, 197));
    g.setColorAt(1.0, QColor(140, 147, 155));
    return g;
}

const QColor outline(78, 86, 96);

// x is the middle of the leg, and bottom is where the post ends, not the floor: the foot reaches
// 9.5 points further down. Front legs with bottom 228 thus stand at 237.5 and back legs with
// bottom 224 at 233.5, which together with the darker colours of back makes them look further
// away.
void drawLeg(QPainter& p, double x, double top, double bottom, bool back)
{
    QLinearGradient g(QPointF(x - 5, 0), QPointF(x + 5, 0));
    g.setColorAt(0.0, back ? QColor(170, 176, 183) : QColor(236, 239, 242));
    g.setColorAt(1.0, back ? QColor(120, 127, 135) : QColor(150, 157, 165));
    p.setPen(QPen(outline, 1.0));
    p.setBrush(g);
    p.drawRect(QRectF(x - 4.5, top, 9, bottom - top));
    // Levelling foot.
    p.setBrush(QColor(60, 64, 70));
    p.drawRect(QRectF(x - 1.5, bottom, 3, 5));
    p.drawRoundedRect(QRectF(x - 8, bottom + 5, 16, 4.5), 2, 2);
}

} // namespace

QImage makeMachine(int scale)
{
    constexpr int w = 358;
    constexpr int h = 253;
    // The image has w * scale by h * scale pixels; the painter's scale below lets the rest of the
    // function keep to points.
    QImage image = canvas(w, h, Qt::white, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Soft backdrop and floor shadow.
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0.0, QColor(255, 255, 255));
    back.setColorAt(1.0, QColor(234, 238, 242));
    p.fillRect(QRect(0, 0, w, h), back);
    QRadialGradient floor(QPointF(178, 240), 170);
    floor.setColorAt(0.0, QColor(0, 0, 0, 55));
    floor.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.save();
    p.translate(178, 240);
    p.scale(1.0, 0.07);
    p.drawEllipse(QPointF(0, 0), 170, 170);
    p.restore();

    // Back legs, then the control box post, both behind the frame.
    drawLeg(p, 46, 166, 224, true);
    drawLeg(p, 330, 166, 224, true);

    p.setPen(QPen(outline, 1.0));
    p.setBrush(stainless(QPointF(318, 0), QPointF(326, 0)));
    p.drawRect(QRectF(317, 62, 8, 90));

    // Control box with display and buttons.
    {
        const QRectF box(294, 22, 56, 50);
        QLinearGradient g(box.topLeft(), box.bottomRight());
        g.setColorAt(0.0, QColor(246, 248, 250));
        g.setColorAt(1.0, QColor(160, 167, 175));
        p.setPen(QPen(outline, 1.2));
        p.setBrush(g);
        p.drawRoundedRect(box, 4, 4);
        p.setPen(QPen(QColor(30, 33, 37), 1.0));
        p.setBrush(QColor(30, 33, 37));
        p.drawRoundedRect(QRectF(299, 27, 46, 17), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(301.5, 29.5, 41, 12));
        p.setPen(QColor(210, 30, 30));
        // The pixel size is enlarged by the painter's scale too, so 9 means points here.
        p.setFont(font(9, true));
        p.drawText(QRectF(301.5, 29.5, 41, 12), Qt::AlignCenter, QStringLiteral("34  75"));
        p.setPen(QPen(QColor(40, 44, 50), 0.8));
        const QColor buttons[] = {QColor(150, 156, 162), QColor(38, 150, 66), QColor(240, 196, 24),
                                  QColor(206, 34, 34)};
        // The bound must match the length of buttons. The centres run from 303.5 to 340.4, so with
        // a radius of 4.2 the last one ends at 344.6, inside the box's right edge at 350.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(buttons[i]);
            p.drawEllipse(QPointF(303.5 + i * 12.3, 58), 4.2, 4.2);
        }
    }

    // Main frame (bed) on the front legs.
    p.setPen(QPen(outline, 1.2));
    // The gradient spans exactly the height of the bed, 140 to 166.
    p.setBrush(stainless(QPointF(0, 140), QPointF(0, 166)));
    p.drawRoundedRect(QRectF(14, 140, 326, 26), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.drawLine(QPointF(18, 142.5), QPointF(336, 142.5));
    // The front legs begin at 166, the lower edge of the bed.
    drawLeg(p, 34, 166, 228, false);
    drawLeg(p, 316, 166, 228, false);

    // Infeed transport belt with drums and product.
    {
        const QRectF belt(10, 121, 196, 15);
        p.setPen(QPen(QColor(20, 22, 25), 1.0));
        QLinearGradient g(belt.topLeft(), belt.bottomLeft());
        g.setColorAt(0.0, QColor(80, 86, 94));
        g.setColorAt(0.25, QColor(46, 50, 56));
        g.setColorAt(1.0, QColor(24, 26, 30));
        p.setBrush(g);
        p.drawRoundedRect(belt, 7.5, 7.5);
        // These are the centres of the belt's rounded ends: the belt runs from 10 to 206 with a
        // corner radius of 7.5, giving 17.5 and 198.5. The centre height 128.5 is likewise 121 +
        // 7.5.
        for (double x : {17.5, 198.5}) {
            QRadialGradient d(QPointF(x - 1.5, 126.5), 7);
            d.setColorAt(0.0, QColor(235, 238, 241));
            d.setColorAt(1.0, QColor(120, 127, 135));
            p.setBrush(d);
            p.setPen(QPen(QColor(40, 44, 50), 0.8));
            p.drawEllipse(QPointF(x, 128.5), 5.2, 5.2);
        }
        // Belt cleats.
        p.setPen(QPen(QColor(100, 106, 114), 1.0));
        // The last cleat is at 186; the next would be at 198, over the right drum.
        for (double x = 30; x < 192; x += 12)
            p.drawLine(QPointF(x, 121.5), QPointF(x, 123.5));
        // Belt side guide.
        p.setPen(QPen(outline, 1.0));
        p.setBrush(stainless(QPointF(0, 134), QPointF(0, 141)));
        p.drawRect(QRectF(12, 134, 190, 6));

        // Travel arrow above the belt.
        p.setPen(QPen(brandBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 84), QPointF(58, 84));
        p.setPen(Qt::NoPen);
        p.setBrush(brandBlue);
        // The head runs from x 56 to its point at 66. The shaft ends at 58, so its round cap
        // disappears under the head.
        p.drawPolygon(QPolygonF() << QPointF(66, 84) << QPointF(56, 78.5) << QPointF(56, 89.5));

        // Salami log, partly inside the housing.
        const QRectF log(30, 99, 170, 22);
        QLinearGradient lg(log.topLeft(), log.bottomLeft());
        lg.setColorAt(0.0, QColor(196, 92, 80));
        lg.setColorAt(0.35, QColor(160, 52, 46));
        lg.setColorAt(1.0, QColor(96, 28, 26));
        p.setPen(QPen(QColor(80, 24, 22), 1.0));
        p.setBrush(lg);
        p.drawRoundedRect(log, 11, 11);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(42, 103.5), QPointF(190, 103.5));
        p.setPen(QPen(QColor(80, 24, 22, 120), 0.8));
        // The slanted lines start at 46 and stop at 186, whose lower end is at 190, short of the
        // log's rounded right end.
        for (double x = 46; x < 200; x += 14)
            p.drawLine(QPointF(x, 100), QPointF(x + 4, 120.5));
    }

    // Clear guard over the infeed; the product stays visible through it.
    {
        // The path is left open on purpose of its outline: the brush fills it as if closed, but
        // the pen draws no line along the bottom, where the guard meets the belt. Its right edge
        // at 198 is covered by the housing.
        QPainterPath guard;
        guard.moveTo(92, 121);
        guard.lineTo(104, 76);
        guard.lineTo(198, 76);
        guard.lineTo(198, 121);
        p.setPen(QPen(QColor(120, 150, 180, 200), 1.2));
        p.setBrush(QColor(170, 205, 235, 60));
        p.drawPath(guard);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(110, 82), QPointF(150, 82));
        p.drawLine(QPointF(106, 90), QPointF(118, 90));
    }

    // Outfeed tray with shingled slices.
    {
        p.setPen(QPen(outline, 1.0));
        // The low alpha of 60 out of 255 belongs to the guard above; the tray from here on is
        // opaque, and its left end from 270 to 284 is later covered by the housing.
        p.setBrush(stainless(QPointF(0, 132), QPointF(0, 140)));
        p.drawRoundedRect(QRectF(270, 131, 66, 9), 2, 2);
        // Cut faces of the slices, overlapping as they fall on the tray.
        for (int i = 0; i < 5; ++i) {
            // Each slice is drawn round its own origin, so the gradient and the light specks keep
            // their places on it. Without the save and restore, the shifts and turns would add up
            // from slice to slice. The centres run from 292 to 326, each slice covering part of
            // the one before.
            p.save();
            p.translate(292 + i * 8.5, 120.5);
            p.rotate(28);
            QRadialGradient face(QPointF(-1.5, -3), 12);
            face.setColorAt(0.0, QColor(226, 120, 112));
            face.setColorAt(1.0, QColor(176, 62, 56));
            p.setPen(QPen(QColor(96, 28, 26), 1.3));
            p.setBrush(face);
            p.drawEllipse(QPointF(0, 0), 5.0, 11.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 232, 226));
            p.drawEllipse(QPointF(-1.2, -4.5), 0.9, 1.3);
            p.drawEllipse(QPointF(1.5, 1.0), 0.9, 1.3);
            p.drawEllipse(QPointF(-0.8, 5.5), 0.9, 1.3);
            p.restore();
        }
    }

    // Knife housing with a round window on the knife head.
    {
        // The outline ends at 140, the top of the bed, and its opaque fill hides the inner ends of
        // the belt, log, guard and tray.
        QPainterPath housing;
        housing.moveTo(196, 140);
        housing.lineTo(196, 62);
        housing.quadTo(196, 40, 222, 40);
        housing.lineTo(258, 40);
        housing.quadTo(284, 40, 284, 62);
        housing.lineTo(284, 140);
        housing.closeSubpath();
        p.setPen(QPen(outline, 1.3));
        p.setBrush(stainless(QPointF(196, 0), QPointF(284, 0)));
        p.drawPath(housing);
        p.setPen(QPen(QColor(255, 255, 255, 190), 1.2));
        p.drawLine(QPointF(200, 62), QPointF(200, 136));

        // Infeed opening where the product enters.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 44, 50));
        // From 96 to 124, the opening leaves 3 points above and below the log, which spans 99 to
        // 121.
        p.drawRect(QRectF(196, 96, 4, 28));

        // The window, blades, hub disc and rotation arrow are all placed from this point, so they
        // move together. The housing, its opening and the badge do not.
        const QPointF hub(240, 94);
        QRadialGradient win(hub, 33);
        win.setColorAt(0.0, QColor(78, 88, 100));
        win.setColorAt(1.0, QColor(28, 32, 38));
        p.setPen(QPen(QColor(60, 66, 74), 3.0));
        p.setBrush(win);
        p.drawEllipse(hub, 31, 31);

        // Two sickle blades.
        QPainterPath blade;
        blade.moveTo(hub + QPointF(-5, -6));
        blade.cubicTo(hub + QPointF(6, -30), hub + QPointF(30, -18), hub + QPointF(26, 10));
        blade.cubicTo(hub + QPointF(21, -6), hub + QPointF(12, -8), hub + QPointF(5, 6));
        blade.closeSubpath();
        QLinearGradient bg(hub + QPointF(0, -26), hub + QPointF(26, 10));
        bg.setColorAt(0.0, QColor(250, 252, 255));
        bg.setColorAt(1.0, QColor(160, 172, 186));
        p.setPen(QPen(QColor(210, 220, 232), 0.8));
        p.setBrush(bg);
        p.drawPath(blade);
        // The transform listed last acts first: the path is moved so that the hub is the origin,
        // turned by half a circle, and moved back. The point at hub + (-5, -6) thus lands at hub +
        // (5, 6), where the first blade's curves end. Only the path is turned, not the gradient,
        // so both blades are shaded by one common light.
        p.drawPath(QTransform().translate(hub.x(), hub.y()).rotate(180).translate(-hub.x(), -hub.y()).map(blade));
        QRadialGradient hg(hub + QPointF(-2, -2), 9);
        hg.setColorAt(0.0, QColor(240, 242, 245));
        hg.setColorAt(1.0, QColor(110, 118, 128));
        p.setPen(QPen(QColor(40, 44, 50), 1.0));
        p.setBrush(hg);
        p.drawEllipse(hub, 7.5, 7.5);
        p.setBrush(QColor(40, 44, 50));
        p.drawEllipse(hub, 2.2, 2.2);

        // Rotation arrow round the window.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(brandBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
        const QRectF arc(hub.x() - 38, hub.y() - 38, 76, 76);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this covers 30 to 130 degrees.
        p.drawArc(arc, 30 * 16, 100 * 16);
        const double a = qDegreesToRadians(30.0);
        // The arrowhead sits at the arc's 30 degree end, about (272.9, 75). The sine is subtracted
        // because y grows downwards. The angle must match the arc's start.
        const QPointF tip(hub.x() + 38 * std::cos(a), hub.y() - 38 * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(brandBlue);
        // The corner at (3.5, 7) is the point of the head; it faces down and right, so the arrow
        // reads as clockwise.
        p.drawPolygon(QPolygonF() << tip + QPointF(3.5, 7) << tip + QPointF(-6, -1.5) << tip + QPointF(5.5, -4.5));

        // Maker's badge on the housing.
        drawEmblem(p, QRectF(205, 128, 8.5, 10));
        p.setPen(brandBlueDark);
        QFont f = font(8, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        p.setFont(f);
        p.drawText(QRectF(216, 128, 50, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTAR"));
    }

    return image;
}
