/*
 * Draws the control panel on a grid of 1181 by 273 points: first the steel, then the plate's edge
 * and header, then the sections from left to right, ending with the main switch. The surface is a
 * function of its own because the knife button pictures cut their pieces from it. The belt and
 * knife displays and arrow buttons take their places from shared rectangles, while the other
 * controls are placed by numbers written here.
 */
#include "panel.h"

#include "drawing.h"
#include "drawn_pictures.h"
#include "panel_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QString>

#include <cstdint>

// Halving as a double keeps the half point that QRect::center() drops: x 10 with width 5 gives
// 12.5, not 12.
QPointF squareCentre(const QRect& r) { return QPointF(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0); }

namespace {

constexpr int panelWidth = 1181;
constexpr int panelHeight = 273;
// One fixed seed goes into each background, so the pieces cut for the knife buttons and the full
// panel ask for the same steel.
constexpr std::uint32_t panelSeed = 20240611u;

} // namespace

// Bare steel without edge, header or controls. Anything added here would also show up in the knife
// button pictures.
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
    // The scale belongs to a painter, not to the image, so this second painter needs it again.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Edge of the plate with a bevel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 124, 130), 1.0));
    // The half point offset puts a pen of width 1 fully inside the image, on its outermost row;
    // the lighter line follows one point further in.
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
    // The width comes to 1181 - 24 - 760 = 397, so the text ends 24 points from the right edge,
    // matching the emblem's distance from the left.
    p.drawText(QRectF(760, 6, panelWidth - 24 - 760, 38), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromLatin1(webAddress));

    p.save();
    // A dark line directly above a light one looks like a groove; antialiasing would blur them.
    // The restore turns it on again for the controls.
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
    // The escapes are the two UTF-8 bytes of one letter, hence fromUtf8. The letter after them
    // must not be a hex digit, or it would be read as part of the escape.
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
        // Both buttons lie 37 points from the plate's middle at 1088, where the separating line is
        // drawn.
        const QPointF on(1051, 146);
        const QPointF off(1125, 146);
        drawRoundButton(p, on, 24, QColor(34, 160, 64));
        drawRoundButton(p, off, 24, QColor(206, 34, 34));
        p.setPen(QPen(QColor(250, 250, 250), 3.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(on + QPointF(0, -11), on + QPointF(0, 11));
        // Without this the ellipse could be filled instead of staying an open ring.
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
