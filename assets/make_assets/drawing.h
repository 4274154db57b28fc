#pragma once

// What the pictures share: the maker's colours and address, the font, the
// canvas and the maker's emblem.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

class QPainter;

inline const char* const webAddress = "www.veltar.example";
inline const char* const webUrl = "https://www.veltar.example";

inline const QColor brandBlue(24, 70, 138);
inline const QColor brandBlueDark(14, 42, 88);
inline const QColor ink(28, 31, 35);
inline const QColor inkSoft(62, 67, 74);
inline const QColor bezel(36, 39, 43);

QFont font(int pixelSize, bool bold = false);

// A picture of width x height points at `scale` pixels per point; painters
// on it scale by the same factor, so the drawing code works in points.
QImage canvas(int width, int height, const QColor& fill, int scale);

// Shield with a V whose right arm is a blade: the maker's mark.
void drawEmblem(QPainter& p, const QRectF& r);
