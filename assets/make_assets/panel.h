#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

// Pixel squares of the painted controls; the program lays its widgets over
// some of them, so they must not move.
inline const QRect beltDisplay(18, 58, 215, 70);
inline const QRect knifeDisplay(423, 58, 215, 70);
inline const QRect beltDownSquare(31, 136, 80, 80);
inline const QRect beltUpSquare(142, 136, 80, 80);
inline const QRect knifeDownSquare(436, 136, 80, 80);
inline const QRect knifeUpSquare(547, 136, 80, 80);

QPointF squareCentre(const QRect& r);

// The panel's brushed steel alone, which the knife buttons are cut from.
QImage makePanelBackground(int scale);
