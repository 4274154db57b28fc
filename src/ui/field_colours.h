#pragma once

#include "ui/controls.h"

#include <QColor>

#include <optional>

class QWidget;
struct Presentation;
struct Results;

// A read-only field shows the face colour, an editable or spin field the
// field background; with a fixed text colour both are the light ones.
void setFieldColours(QWidget* widget, std::optional<QColor> text, bool face);

// The text colour a row's colour role fixes; none leaves the palette's.
std::optional<QColor> fixedTextColour(ColourRole role, const Presentation& presentation);

// The capacity display's text: the display colour while there is no belt
// speed, else the light palette's text, as the display keeps the light face.
QColor capacityTextColour(const Results& results, const Presentation& presentation);
