/*
 * Paints the steel, controls and captions of a machine panel with QPainter. Each button is a stack
 * of filled shapes, from the shadow up to the cap, where a smaller layer leaves a rim of the one
 * below in view. The square button calls back a symbol function for its pictogram. The symbols,
 * drawScrew and drawDisplay leave their pen or brush set on the painter, while the other painting
 * functions leave its state as they found it.
 */
#include "panel_parts.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Fixed-seed generator so that remaking the pictures gives the same bytes:
// the library's linear congruential engine, whose sequence the standard
// fixes, with the constants of Numerical Recipes, read as 24-bit fractions
// by hand because the standard's distributions are not fixed bit for bit.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : engine_(seed) {}
    // Drops the low 8 bits, the least random ones under a power-of-two modulus. The division by
    // 2^24 is exact in a double and stays below 1: an output of 0x80000000 gives 0.5.
    double next() { return (engine_() >> 8) / double(1u << 24); }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    // The modulus 0 stands for 2^32, the full range of the 32-bit type.
    std::linear_congruential_engine<std::uint32_t, 1664525u, 1013904223u, 0u> engine_;
};

} // namespace

void drawBrushedSteel(QPainter& p, const QRect& r, std::uint32_t seed)
{
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0.0, QColor(214, 217, 221));
    base.setColorAt(0.5, QColor(199, 203, 208));
    base.setColorAt(1.0, QColor(186, 190, 196));
    p.fillRect(r, base);

    Lcg rng(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int k = 0; k < 3; ++k) {
            // Each draw is its own statement, which fixes their order. Adding, dropping or
            // swapping one changes the streaks that follow, even with the same seed.
            const bool light = rng.next() < 0.5;
            // Truncation makes this 4 to 15 out of 255, so a single streak stays faint.
            const int alpha = int(rng.between(4, 16));
            // Starting up to 200 left of r lets streaks enter across its left edge. Nothing here
            // clips them to r, so they can also run past its right edge.
            const double x0 = r.left() + rng.between(-200, r.width());
            const double len = rng.between(60, 420);
            p.setPen(light ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha));
            p.drawLine(QPointF(x0, y + 0.5), QPointF(x0 + len, y + 0.5));
        }
    }
    p.restore();
}

void drawScrew(QPainter& p, const QPointF& c)
{
    QRadialGradient g(c + QPointF(-1.2, -1.2), 5.0);
    g.setColorAt(0.0, QColor(245, 246, 248));
    g.setColorAt(1.0, QColor(130, 135, 142));
    p.setPen(QPen(QColor(95, 100, 106), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 4.2, 4.2);
    p.setPen(QPen(QColor(80, 84, 90), 1.2));
    // The slot rises to the right, over a head whose highlight sits up and to the left.
    p.drawLine(c + QPointF(-2.6, 1.2), c + QPointF(2.6, -1.2));
}

void drawDisplay(QPainter& p, const QRect& display)
{
    const QRectF outer = QRectF(display).adjusted(-6, -6, 6, 6);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0.0, QColor(22, 24, 27));
    g.setColorAt(1.0, QColor(52, 56, 61));
    p.setPen(QPen(QColor(150, 154, 160), 1.0));
    p.setBrush(g);
    // The 1-point pen is centred on its path, so moving the path out by half a point lays the rim
    // just outside the 6-point bezel.
    p.drawRoundedRect(outer.adjusted(-0.5, -0.5, 0.5, 0.5), 5, 5);

    p.save();
    // Without smoothing the white ends on whole pixels, with no grey fringe blended into the
    // bezel.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(display, Qt::white);
    p.restore();
}

void drawArrowButton(QPainter& p, const QPointF& c, bool up)
{
    p.save();
    p.setPen(Qt::NoPen);

    // Shadow cast on the panel.
    QRadialGradient shadow(c + QPointF(0, 2.5), 39.0);
    // Inside the first stop the colour stays constant, so the fade takes only the outer 15% of the
    // radius. The shadow reaches 41.5 below c and the ring 37, so it shows underneath, while at
    // the top the ring hides it.
    shadow.setColorAt(0.85, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 2.5), 39.0, 39.0);

    // Black mounting ring.
    QLinearGradient ring(c + QPointF(0, -37), c + QPointF(0, 37));
    ring.setColorAt(0.0, QColor(70, 74, 80));
    ring.setColorAt(1.0, QColor(18, 20, 23));
    p.setBrush(ring);
    p.drawEllipse(c, 37.0, 37.0);

    // Chrome collar, lit from above.
    QLinearGradient collar(c + QPointF(0, -33), c + QPointF(0, 33));
    collar.setColorAt(0.0, QColor(250, 251, 252));
    collar.setColorAt(0.5, QColor(176, 181, 187));
    collar.setColorAt(1.0, QColor(110, 115, 121));
    p.setBrush(collar);
    p.drawEllipse(c, 33.0, 33.0);

    // Slightly domed grey cap.
    QRadialGradient cap(c + QPointF(-8, -10), 40.0);
    cap.setColorAt(0.0, QColor(238, 240, 243));
    cap.setColorAt(0.6, QColor(196, 200, 205));
    cap.setColorAt(1.0, QColor(150, 155, 161));
    p.setPen(QPen(QColor(120, 125, 131), 1.0));
    p.setBrush(cap);
    p.drawEllipse(c, 29.0, 29.0);

    // Arrow, visually centred (centroid on the button centre).
    const double s = up ? -1.0 : 1.0;
    QPolygonF arrow;
    // s mirrors the triangle vertically. For up, s is -1: the base lies 7 below c and the tip 14
    // above. The heights of the corners sum to zero either way, which puts the centroid on c.
    arrow << c + QPointF(-13.5, -7.0 * s) << c + QPointF(13.5, -7.0 * s) << c + QPointF(0.0, 14.0 * s);
    p.setPen(QPen(QColor(20, 22, 25), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(26, 28, 31));
    p.drawPolygon(arrow);
    p.restore();
}

void drawSquareButton(QPainter& p, const QPointF& c, const QColor& face, Symbol symbol)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // Reaches 40.5 below c against the housing's 37, but only 35.5 above, so the shadow shows at
    // the bottom and not at the top.
    p.drawRoundedRect(QRectF(c.x() - 38, c.y() - 35.5, 76, 76), 9, 9);

    QLinearGradient housing(c + QPointF(0, -38), c + QPointF(0, 38));
    housing.setColorAt(0.0, QColor(72, 76, 82));
    housing.setColorAt(1.0, QColor(18, 20, 23));
    p.setBrush(housing);
    p.drawRoundedRect(QRectF(c.x() - 37, c.y() - 37, 74, 74), 8, 8);

    QLinearGradient collar(c + QPointF(0, -32), c + QPointF(0, 32));
    collar.setColorAt(0.0, QColor(245, 246, 248));
    collar.setColorAt(0.5, QColor(170, 175, 181));
    collar.setColorAt(1.0, QColor(105, 110, 116));
    p.setBrush(collar);
    p.drawRoundedRect(QRectF(c.x() - 32, c.y() - 32, 64, 64), 6, 6);

    QRadialGradient g(c + QPointF(-8, -10), 46);
    g.setColorAt(0.0, face.lighter(150));
    g.setColorAt(0.55, face);
    g.setColorAt(1.0, face.darker(140));
    p.setPen(QPen(face.darker(170), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(c.x() - 27.5, c.y() - 27.5, 55, 55), 4, 4);
    p.restore();

    // The symbol functions change pen, brush and font without restoring them, so this pair keeps
    // that from the caller.
    p.save();
    symbol(p, c);
    p.restore();
}

void drawRoundButton(QPainter& p, const QPointF& c, double radius, const QColor& face)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(0, 3), radius + 9);
    shadow.setColorAt(0.8, QColor(0, 0, 0, 75));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 3), radius + 9, radius + 9);

    QLinearGradient ring(c + QPointF(0, -radius - 7), c + QPointF(0, radius + 7));
    ring.setColorAt(0.0, QColor(70, 74, 80));
    ring.setColorAt(1.0, QColor(18, 20, 23));
    p.setBrush(ring);
    p.drawEllipse(c, radius + 7, radius + 7);

    QLinearGradient collar(c + QPointF(0, -radius - 3), c + QPointF(0, radius + 3));
    collar.setColorAt(0.0, QColor(248, 249, 250));
    collar.setColorAt(0.5, QColor(172, 177, 183));
    collar.setColorAt(1.0, QColor(106, 111, 117));
    p.setBrush(collar);
    p.drawEllipse(c, radius + 3, radius + 3);

    // Highlight offset and gradient size scale with the radius, so caps of different sizes are
    // shaded alike: a radius of 20 gives an offset of (-6, -7) and a gradient radius of 27.
    QRadialGradient cap(c + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.35);
    cap.setColorAt(0.0, face.lighter(165));
    cap.setColorAt(0.5, face);
    cap.setColorAt(1.0, face.darker(150));
    p.setPen(QPen(face.darker(180), 1.0));
    p.setBrush(cap);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void beltSymbol(QPainter& p, const QPointF& c)
{
    const QColor white(250, 252, 250);
    p.setPen(QPen(white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Belt loop around two drums.
    p.drawRoundedRect(QRectF(c.x() - 18, c.y() - 2, 36, 13), 6.5, 6.5);
    p.setBrush(white);
    p.setPen(Qt::NoPen);
    // The drums sit at the centres of the loop's rounded ends: 18 - 6.5 = 11.5 to each side and -2
    // + 6.5 = 4.5 down.
    p.drawEllipse(QPointF(c.x() - 11.5, c.y() + 4.5), 3.0, 3.0);
    p.drawEllipse(QPointF(c.x() + 11.5, c.y() + 4.5), 3.0, 3.0);
    // Direction of travel.
    QPolygonF head;
    head << QPointF(c.x() + 13, c.y() - 14) << QPointF(c.x() + 4, c.y() - 19) << QPointF(c.x() + 4, c.y() - 9);
    p.drawPolygon(head);
    p.setPen(QPen(white, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends 1 point inside the head, whose base is at x + 4, so no gap shows between
    // them.
    p.drawLine(QPointF(c.x() - 12, c.y() - 14), QPointF(c.x() + 5, c.y() - 14));
    p.setFont(font(10, true));
    p.drawText(QRectF(c.x() - 20, c.y() + 12, 40, 13), Qt::AlignCenter, QStringLiteral("I / 0"));
}

void knifeSymbol(QPainter& p, const QPointF& c)
{
    const QColor white(250, 252, 250);
    // The knife and its arrow sit 5 above the button centre to leave room for the caption.
    const QPointF k = c + QPointF(0, -5);

    // Rotation arrow round the knife.
    p.setPen(QPen(white, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(k.x() - 17, k.y() - 17, 34, 34);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The sweep
    // ends at 120 + 290 = 410, that is 50 degrees, the angle used for the head below.
    p.drawArc(arc, 120 * 16, 290 * 16);
    // Head at the arc's end, pointing along it (anticlockwise on screen).
    const double a = qDegreesToRadians(50.0);
    const QPointF end(k.x() + 17 * std::cos(a), k.y() - 17 * std::sin(a));
    // Unit vectors along the arc and away from its centre. The sine terms change sign because y
    // grows downwards on screen; at 50 degrees, along points up and to the left.
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF outward(std::cos(a), -std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPolygon(QPolygonF() << end + along * 7.0 << end + outward * 5.0 - along * 1.0
                              << end - outward * 5.0 - along * 1.0);

    // Knife: handle at the left, blade with a curved edge to the right.
    p.drawRoundedRect(QRectF(k.x() - 12.5, k.y() - 2.5, 9, 5), 2, 2);
    QPainterPath blade;
    blade.moveTo(k.x() - 3, k.y() - 3.5);
    blade.lineTo(k.x() + 12.5, k.y() - 3.5);
    blade.quadTo(k.x() + 11, k.y() + 3.5, k.x() - 3, k.y() + 4.5);
    blade.closeSubpath();
    p.drawPath(blade);

    p.setFont(font(10, true));
    // Text is drawn with the pen, which was switched off for the filled shapes; without this the
    // caption would not appear.
    p.setPen(white);
    p.drawText(QRectF(c.x() - 20, c.y() + 12, 40, 13), Qt::AlignCenter, QStringLiteral("I / 0"));
}

void brakeSymbol(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(QColor(24, 24, 24), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9.0, 9.0);
    // Each shoe spans 120 degrees, this one centred on the left and the next on the right, leaving
    // gaps of 60 degrees at top and bottom.
    p.drawArc(QRectF(c.x() - 17, c.y() - 17, 34, 34), 120 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() - 17, c.y() - 17, 34, 34), -60 * 16, 120 * 16);
    p.setPen(QPen(QColor(24, 24, 24), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Release: arrows pointing outwards.
    p.drawLine(c + QPointF(-22, 0), c + QPointF(-27, 0));
    p.drawLine(c + QPointF(22, 0), c + QPointF(27, 0));
}

void drawLabel(QPainter& p, double left, double right, const QString& german, const QString& english)
{
    p.save();
    p.setPen(ink);
    p.setFont(font(13, true));
    // The heights are fixed, so labels line up across the panel; left and right only set the span
    // in which both lines are centred.
    p.drawText(QRectF(left, 221, right - left, 17), Qt::AlignHCenter | Qt::AlignVCenter, german);
    p.setPen(inkSoft);
    p.setFont(font(12));
    p.drawText(QRectF(left, 239, right - left, 16), Qt::AlignHCenter | Qt::AlignVCenter, english);
    p.restore();
}

void drawDivider(QPainter& p, double x, double top, double bottom)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 154, 160));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QColor(236, 238, 240));
    // The light line directly beside the dark one makes the groove look cut in. Smoothing is off
    // so that the two do not blend.
    p.drawLine(QPointF(x + 1, top), QPointF(x + 1, bottom));
    p.restore();
}
