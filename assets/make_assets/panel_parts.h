#pragma once

// The panel's parts: its steel, screws, displays, buttons, pictograms,
// labels and dividers, in panel points.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

// Brushed stainless: soft vertical shading plus fine horizontal grain.
void drawBrushedSteel(QPainter& p, const QRect& r, std::uint32_t seed);
void drawScrew(QPainter& p, const QPointF& c);
// Dark bezel framing a white display; the white area is exactly `display`.
void drawDisplay(QPainter& p, const QRect& display);
// Round push button with a dark arrow, centred on `c`, for an 80 px square.
void drawArrowButton(QPainter& p, const QPointF& c, bool up);
// A pictogram centred on `c`.
using Symbol = void (*)(QPainter& p, const QPointF& c);
// Square illuminated push button with a pictogram painted by `symbol`.
void drawSquareButton(QPainter& p, const QPointF& c, const QColor& face, Symbol symbol);
// Round button on a collar, e.g. a mushroom or a coloured push button.
void drawRoundButton(QPainter& p, const QPointF& c, double radius, const QColor& face);
void beltSymbol(QPainter& p, const QPointF& c);
void knifeSymbol(QPainter& p, const QPointF& c);
// ISO-style brake pictogram: a drum between two shoes.
void brakeSymbol(QPainter& p, const QPointF& c);
void drawLabel(QPainter& p, double left, double right, const QString& german, const QString& english);
// Engraved vertical line between two groups of controls.
void drawDivider(QPainter& p, double x, double top, double bottom);
