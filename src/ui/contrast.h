#pragma once

#include <QColor>

#include <vector>

// WCAG 2's contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// wanted where it stands at ratio against background; else the first tone
// of it, on the way to black or white (whichever stands further from the
// background), that does.
QColor standingOut(const QColor& wanted, const QColor& background, double ratio = 3.0);

// The same against the pixels of a band: the first tone that stands out
// against nineteen of every twenty of them, going the way the middle one
// of them asks.
QColor standingOut(const QColor& wanted, std::vector<QColor> backgrounds, double ratio = 3.0);
