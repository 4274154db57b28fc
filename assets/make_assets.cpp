// Draws the program's pictures and writes their raw pixels, with
// picture_layouts.h to say how they lie (and the Windows icon as an .ico
// file), into the folder named on the command line. The results are
// committed; rerun this only to change a picture
// (cmake --build build --target remake_assets).

#include "qr_matrix.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char* const webAddress = "www.veltar.example";
const char* const webUrl = "https://www.veltar.example";

const QColor brandBlue(24, 70, 138);
const QColor brandBlueDark(14, 42, 88);
const QColor ink(28, 31, 35);
const QColor inkSoft(62, 67, 74);
const QColor bezel(36, 39, 43);

// Fixed-seed generator so that remaking the pictures gives the same bytes.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A picture of width x height points at `scale` pixels per point; painters
// on it scale by the same factor, so the drawing code works in points.
QImage canvas(int width, int height, const QColor& fill, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// ---------------------------------------------------------------- emblem

// Shield with a V whose right arm is a blade: the maker's mark.
void drawEmblem(QPainter& p, const QRectF& r)
{
    p.save();
    p.translate(r.topLeft());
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

// ---------------------------------------------------------------- panel parts

// Brushed stainless: soft vertical shading plus fine horizontal grain.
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
            const bool light = rng.next() < 0.5;
            const int alpha = int(rng.between(4, 16));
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
    p.drawLine(c + QPointF(-2.6, 1.2), c + QPointF(2.6, -1.2));
}

// Dark bezel framing a white display; the white area is exactly `display`.
void drawDisplay(QPainter& p, const QRect& display)
{
    const QRectF outer = QRectF(display).adjusted(-6, -6, 6, 6);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0.0, QColor(22, 24, 27));
    g.setColorAt(1.0, QColor(52, 56, 61));
    p.setPen(QPen(QColor(150, 154, 160), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(outer.adjusted(-0.5, -0.5, 0.5, 0.5), 5, 5);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(display, Qt::white);
    p.restore();
}

// Round push button with a dark arrow, centred on `c`, for an 80 px square.
void drawArrowButton(QPainter& p, const QPointF& c, bool up)
{
    p.save();
    p.setPen(Qt::NoPen);

    // Shadow cast on the panel.
    QRadialGradient shadow(c + QPointF(0, 2.5), 39.0);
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
    arrow << c + QPointF(-13.5, -7.0 * s) << c + QPointF(13.5, -7.0 * s) << c + QPointF(0.0, 14.0 * s);
    p.setPen(QPen(QColor(20, 22, 25), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(26, 28, 31));
    p.drawPolygon(arrow);
    p.restore();
}

// Square illuminated push button with a pictogram painted by `symbol`.
template <typename Symbol>
void drawSquareButton(QPainter& p, const QPointF& c, const QColor& face, Symbol symbol)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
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

    p.save();
    symbol(p, c);
    p.restore();
}

// Round button on a collar, e.g. a mushroom or a coloured push button.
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
    p.drawEllipse(QPointF(c.x() - 11.5, c.y() + 4.5), 3.0, 3.0);
    p.drawEllipse(QPointF(c.x() + 11.5, c.y() + 4.5), 3.0, 3.0);
    // Direction of travel.
    QPolygonF head;
    head << QPointF(c.x() + 13, c.y() - 14) << QPointF(c.x() + 4, c.y() - 19) << QPointF(c.x() + 4, c.y() - 9);
    p.drawPolygon(head);
    p.setPen(QPen(white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 12, c.y() - 14), QPointF(c.x() + 5, c.y() - 14));
    p.setFont(font(10, true));
    p.drawText(QRectF(c.x() - 20, c.y() + 12, 40, 13), Qt::AlignCenter, QStringLiteral("I / 0"));
}

void knifeSymbol(QPainter& p, const QPointF& c)
{
    const QColor white(250, 252, 250);
    const QPointF k = c + QPointF(0, -5);

    // Rotation arrow round the knife.
    p.setPen(QPen(white, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(k.x() - 17, k.y() - 17, 34, 34);
    p.drawArc(arc, 120 * 16, 290 * 16);
    // Head at the arc's end, pointing along it (anticlockwise on screen).
    const double a = qDegreesToRadians(50.0);
    const QPointF end(k.x() + 17 * std::cos(a), k.y() - 17 * std::sin(a));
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
    p.setPen(white);
    p.drawText(QRectF(c.x() - 20, c.y() + 12, 40, 13), Qt::AlignCenter, QStringLiteral("I / 0"));
}

// ISO-style brake pictogram: a drum between two shoes.
void brakeSymbol(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(QColor(24, 24, 24), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9.0, 9.0);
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
    p.drawText(QRectF(left, 221, right - left, 17), Qt::AlignHCenter | Qt::AlignVCenter, german);
    p.setPen(inkSoft);
    p.setFont(font(12));
    p.drawText(QRectF(left, 239, right - left, 16), Qt::AlignHCenter | Qt::AlignVCenter, english);
    p.restore();
}

// Engraved vertical line between two groups of controls.
void drawDivider(QPainter& p, double x, double top, double bottom)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 154, 160));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QColor(236, 238, 240));
    p.drawLine(QPointF(x + 1, top), QPointF(x + 1, bottom));
    p.restore();
}

// Pixel squares of the painted controls; the program lays its widgets over
// some of them, so they must not move.
const QRect beltDisplay(18, 58, 215, 70);
const QRect knifeDisplay(423, 58, 215, 70);
const QRect beltDownSquare(31, 136, 80, 80);
const QRect beltUpSquare(142, 136, 80, 80);
const QRect knifeDownSquare(436, 136, 80, 80);
const QRect knifeUpSquare(547, 136, 80, 80);

QPointF squareCentre(const QRect& r) { return QPointF(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0); }

constexpr int panelWidth = 1181;
constexpr int panelHeight = 273;
constexpr std::uint32_t panelSeed = 20240611u;

QImage makePanelBackground(int scale)
{
    QImage image = canvas(panelWidth, panelHeight, Qt::white, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    drawBrushedSteel(p, QRect(0, 0, panelWidth, panelHeight), panelSeed);
    return image;
}

QImage makePanel(int scale)
{
    QImage image = makePanelBackground(scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Edge of the plate with a bevel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 124, 130), 1.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, panelWidth - 1, panelHeight - 1), 6, 6);
    p.setPen(QPen(QColor(240, 242, 244), 1.0));
    p.drawRoundedRect(QRectF(1.5, 1.5, panelWidth - 3, panelHeight - 3), 5, 5);
    for (const QPointF& s : {QPointF(9, 9), QPointF(panelWidth - 9, 9), QPointF(9, panelHeight - 9),
                             QPointF(panelWidth - 9, panelHeight - 9)})
        drawScrew(p, s);

    // Header: emblem and name at the left, web address at the right.
    drawEmblem(p, QRectF(24, 7, 30, 35.5));
    p.setPen(brandBlueDark);
    QFont name = font(28, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    p.setFont(name);
    p.drawText(QRectF(62, 4, 220, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTAR"));
    QFont sub = font(9, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(sub);
    p.setPen(inkSoft);
    p.drawText(QRectF(63, 33, 220, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MASCHINENBAU GMBH"));
    p.setFont(font(17, true));
    p.setPen(brandBlueDark);
    p.drawText(QRectF(760, 6, panelWidth - 24 - 760, 38), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromLatin1(webAddress));

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 154, 160));
    p.drawLine(16, 48, panelWidth - 17, 48);
    p.setPen(QColor(238, 240, 242));
    p.drawLine(16, 49, panelWidth - 17, 49);
    p.restore();

    // Belt speed.
    drawDisplay(p, beltDisplay);
    drawArrowButton(p, squareCentre(beltDownSquare), false);
    drawArrowButton(p, squareCentre(beltUpSquare), true);
    drawLabel(p, 10, 241, QStringLiteral("Bandgeschwindigkeit"), QStringLiteral("Belt-Speed"));

    drawDivider(p, 241, 58, 262);

    // Belt on/off.
    drawSquareButton(p, QPointF(327.5, 137), QColor(38, 150, 66), beltSymbol);
    drawLabel(p, 245, 411, QStringLiteral("Transportband Ein/Aus"), QStringLiteral("Belt On/Off"));

    drawDivider(p, 414, 58, 262);

    // Knife speed.
    drawDisplay(p, knifeDisplay);
    drawArrowButton(p, squareCentre(knifeDownSquare), false);
    drawArrowButton(p, squareCentre(knifeUpSquare), true);
    drawLabel(p, 415, 646, QStringLiteral("Messergeschwindigkeit"), QStringLiteral("Knife-Speed"));

    drawDivider(p, 646, 58, 262);

    // Knife on/off.
    drawSquareButton(p, QPointF(735, 137), QColor(38, 150, 66), knifeSymbol);
    drawLabel(p, 650, 820, QStringLiteral("Messer Ein/Aus"), QStringLiteral("Knife On/Off"));

    drawDivider(p, 822, 58, 262);

    // Brake release.
    drawRoundButton(p, QPointF(911, 137), 31, QColor(240, 196, 24));
    brakeSymbol(p, QPointF(911, 137));
    drawLabel(p, 826, 996, QString::fromUtf8("Bremse l\xc3\xb6sen"), QStringLiteral("Brake Release"));

    drawDivider(p, 998, 58, 262);

    // Main switch: green on, red off, in a common housing.
    {
        const QRectF plate(1014, 60, 148, 150);
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0.0, QColor(70, 74, 80));
        g.setColorAt(1.0, QColor(26, 28, 31));
        p.setPen(QPen(QColor(140, 144, 150), 1.0));
        p.setBrush(g);
        p.drawRoundedRect(plate, 10, 10);
        const QPointF on(1051, 146);
        const QPointF off(1125, 146);
        drawRoundButton(p, on, 24, QColor(34, 160, 64));
        drawRoundButton(p, off, 24, QColor(206, 34, 34));
        p.setPen(QPen(QColor(250, 250, 250), 3.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(on + QPointF(0, -11), on + QPointF(0, 11));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(off, 7.0, 11.0);
        p.setPen(QColor(235, 238, 241));
        p.setFont(font(12, true));
        p.drawText(QRectF(on.x() - 36, 70, 72, 18), Qt::AlignCenter, QStringLiteral("EIN / ON"));
        p.drawText(QRectF(off.x() - 36, 70, 72, 18), Qt::AlignCenter, QStringLiteral("AUS / OFF"));
        p.setPen(QPen(QColor(110, 114, 120), 1.0));
        p.drawLine(QPointF(plate.center().x() + 0.5, 74), QPointF(plate.center().x() + 0.5, 196));
    }
    drawLabel(p, 1000, 1176, QStringLiteral("Hauptschalter"), QStringLiteral("Main Switch"));

    return image;
}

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

// ---------------------------------------------------------------- machine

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

QImage makeMachine(int scale)
{
    constexpr int w = 358;
    constexpr int h = 253;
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
        p.setFont(font(9, true));
        p.drawText(QRectF(301.5, 29.5, 41, 12), Qt::AlignCenter, QStringLiteral("34  75"));
        p.setPen(QPen(QColor(40, 44, 50), 0.8));
        const QColor buttons[] = {QColor(150, 156, 162), QColor(38, 150, 66), QColor(240, 196, 24),
                                  QColor(206, 34, 34)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(buttons[i]);
            p.drawEllipse(QPointF(303.5 + i * 12.3, 58), 4.2, 4.2);
        }
    }

    // Main frame (bed) on the front legs.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(stainless(QPointF(0, 140), QPointF(0, 166)));
    p.drawRoundedRect(QRectF(14, 140, 326, 26), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.drawLine(QPointF(18, 142.5), QPointF(336, 142.5));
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
        for (double x = 46; x < 200; x += 14)
            p.drawLine(QPointF(x, 100), QPointF(x + 4, 120.5));
    }

    // Clear guard over the infeed; the product stays visible through it.
    {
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
        p.setBrush(stainless(QPointF(0, 132), QPointF(0, 140)));
        p.drawRoundedRect(QRectF(270, 131, 66, 9), 2, 2);
        // Cut faces of the slices, overlapping as they fall on the tray.
        for (int i = 0; i < 5; ++i) {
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
        p.drawRect(QRectF(196, 96, 4, 28));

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
        p.drawArc(arc, 30 * 16, 100 * 16);
        const double a = qDegreesToRadians(30.0);
        const QPointF tip(hub.x() + 38 * std::cos(a), hub.y() - 38 * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(brandBlue);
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

// ---------------------------------------------------------------- icon

QImage makeIcon(int scale)
{
    QImage image = canvas(27, 32, Qt::white, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(0, 0, 27, 32));
    return image;
}

// The Windows program's icon at one of its square sizes: the emblem, full
// height and centred, on transparency so that Explorer's background shows.
QImage makeSquareIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double width = size * 27.0 / 32.0;
    drawEmblem(p, QRectF((size - width) / 2, 0, width, size));
    return image;
}

// ---------------------------------------------------------------- output

// Each pixel as a square of two by two: the QR code's modules stay exact,
// module for module, at twice the size. Format and palette are kept.
QImage doubled(const QImage& image)
{
    QImage result(image.width() * 2, image.height() * 2, image.format());
    result.setColorTable(image.colorTable());
    const int bytesPerPixel = image.depth() / 8;
    for (int y = 0; y < result.height(); ++y) {
        const uchar* source = image.constScanLine(y / 2);
        uchar* target = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x)
            std::memcpy(target + x * bytesPerPixel, source + (x / 2) * bytesPerPixel, std::size_t(bytesPerPixel));
    }
    return result;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// One line of picture_layouts.h per picture written.
struct Layout {
    QString name;
    QSize size;
    qsizetype bytesPerLine;
    const char* format;
};

// The picture's raw pixels in `format`, rows top-down, each padded with zeros
// to a 4-byte boundary: the form a QImage views in place, so the program
// paints them from its own bytes with nothing decoded or copied. Every file
// is then a multiple of 4 bytes long, which keeps the next one aligned too.
bool writePixels(const QImage& picture, QImage::Format format, const char* formatName, const QDir& dir,
                 const char* name, QList<Layout>& layouts)
{
    const QImage image = picture.convertToFormat(format);
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    const qsizetype bytesPerLine = (rowBytes + 3) / 4 * 4;
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
        bytes.append(bytesPerLine - rowBytes, '\0');
    }
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!writeFile(path, bytes))
        return false;
    layouts.append({QString::fromLatin1(name), image.size(), bytesPerLine, formatName});
    std::printf("wrote %s (%dx%d, %s)\n", qPrintable(path), image.width(), image.height(), formatName);
    return true;
}

bool writeColour(const QImage& picture, const QDir& dir, const char* name, QList<Layout>& layouts)
{
    return writePixels(picture, QImage::Format_RGB888, "Format_RGB888", dir, name, layouts);
}

// The QR code is black and white: one grey byte a pixel.
bool writeGrey(const QImage& picture, const QDir& dir, const char* name, QList<Layout>& layouts)
{
    return writePixels(picture, QImage::Format_Grayscale8, "Format_Grayscale8", dir, name, layouts);
}

bool writeLayouts(const QList<Layout>& layouts, const QDir& dir)
{
    QByteArray text = "// Written by make_assets with the pictures; do not edit.\n"
                      "#pragma once\n\n"
                      "#include <QImage>\n\n"
                      "// How the raw pixels of an embedded picture lie: rows top-down, each\n"
                      "// bytesPerLine long.\n"
                      "struct PictureLayout {\n"
                      "    const char* path;\n"
                      "    int width;\n"
                      "    int height;\n"
                      "    qsizetype bytesPerLine;\n"
                      "    QImage::Format format;\n"
                      "};\n\n"
                      "inline constexpr PictureLayout pictureLayouts[] = {\n";
    for (const Layout& l : layouts)
        text += QStringLiteral("    {\":/pictures/%1\", %2, %3, %4, QImage::%5},\n")
                    .arg(l.name)
                    .arg(l.size.width())
                    .arg(l.size.height())
                    .arg(l.bytesPerLine)
                    .arg(QLatin1String(l.format))
                    .toLatin1();
    text += "};\n";
    const QString path = dir.filePath(QStringLiteral("picture_layouts.h"));
    if (!writeFile(path, text))
        return false;
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// An .ico file holding each picture as PNG, which Windows reads since Vista;
// the resource compiler takes it as it is.
bool writeIco(const QList<QImage>& images, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            std::fprintf(stderr, "make_assets: cannot encode a %dx%d picture for %s\n", image.width(), image.height(),
                         qPrintable(path));
            return false;
        }
        pngs.append(buffer.data());
    }

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Reserved, an icon (not a cursor), the number of pictures.
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A stored 0 stands for 256. No palette, a reserved byte, one plane,
        // 32 bits per pixel.
        out << quint8(images[i].width() % 256) << quint8(images[i].height() % 256) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), int(png.size()));

    if (!writeFile(path, ico))
        return false;
    std::printf("wrote %s (%lld sizes)\n", qPrintable(path), static_cast<long long>(images.size()));
    return true;
}

bool writeIconPng(const QImage& image, const QDir& dir, const QString& name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!QDir().mkpath(QFileInfo(dir.filePath(name)).path()) || !image.save(&buffer, "PNG")) {
        std::fprintf(stderr, "make_assets: cannot make %s\n", qPrintable(name));
        return false;
    }
    if (!writeFile(dir.filePath(name), buffer.data()))
        return false;
    std::printf("wrote %s\n", qPrintable(dir.filePath(name)));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen; default to the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An application of widgets, so that Fusion's pictures are among the resources.
    QApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    const QImage qr = renderQr(qrModules(webUrl), 140);
    if (qr.isNull()) {
        std::fprintf(stderr, "make_assets: QR encoding failed\n");
        return 1;
    }
    const QImage groupBoxFrame(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    if (groupBoxFrame.isNull()) {
        std::fprintf(stderr, "make_assets: cannot read Fusion's group box frame\n");
        return 1;
    }

    // The @2x set is drawn, not enlarged, for screens of twice the pixels.
    QList<Layout> layouts;
    bool ok = true;
    ok = writeColour(makePanel(1), dir, "panel.pixels", layouts) && ok;
    ok = writeColour(makePanel(2), dir, "panel@2x.pixels", layouts) && ok;
    ok = writeColour(makeArrowButton(knifeDownSquare, 90, 80, false, 1), dir, "knife_down.pixels", layouts) && ok;
    ok = writeColour(makeArrowButton(knifeDownSquare, 90, 80, false, 2), dir, "knife_down@2x.pixels", layouts) && ok;
    ok = writeColour(makeArrowButton(knifeUpSquare, 84, 79, true, 1), dir, "knife_up.pixels", layouts) && ok;
    ok = writeColour(makeArrowButton(knifeUpSquare, 84, 79, true, 2), dir, "knife_up@2x.pixels", layouts) && ok;
    ok = writeColour(makeMachine(1), dir, "machine.pixels", layouts) && ok;
    ok = writeColour(makeMachine(2), dir, "machine@2x.pixels", layouts) && ok;
    ok = writeGrey(qr, dir, "qr.pixels", layouts) && ok;
    ok = writeGrey(doubled(qr), dir, "qr@2x.pixels", layouts) && ok;
    ok = writeColour(makeIcon(1), dir, "icon.pixels", layouts) && ok;
    ok = writeColour(makeIcon(2), dir, "icon@2x.pixels", layouts) && ok;
    ok = writePixels(groupBoxFrame, QImage::Format_RGBA8888, "Format_RGBA8888", dir, "group_box_frame.pixels", layouts)
         && ok;
    ok = ok && writeLayouts(layouts, dir);
    ok = writeIco({makeSquareIcon(16), makeSquareIcon(24), makeSquareIcon(32), makeSquareIcon(48), makeSquareIcon(256)},
                  dir, "icon.ico")
         && ok;
    // The desktop's icon theme asks for these sizes; software centres want 64 at least.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = writeIconPng(makeSquareIcon(size), dir, QStringLiteral("hicolor/%1.png").arg(size)) && ok;
    return ok ? 0 : 1;
}
