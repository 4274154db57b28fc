#pragma once

// What the operator sees of a widget, measured: its pixels as shown, the
// colours that fill them and their contrast, and the palettes a desktop
// gives.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

class QWidget;

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& c);
double contrast(const QColor& a, const QColor& b);

// What the operator sees of a widget (of area in it, all of it when null):
// on a display, the screen's own pixels of the shown window, as the desktop's
// style and theme drew them; offscreen, what Qt renders.
QImage shownPixels(QWidget* widget, QRect area = {});

// Debian's qt6ct "darker" scheme, the palette a dark desktop hands to Qt.
QPalette darkerPalette();

// The application's palette while it lives.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette);
    ~PaletteScope();
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette saved_;
};

struct Seen {
    QColor background;  // the most frequent colour inside the edge
    int textPixels = 0; // pixels exactly in the text colour
};

// The widget as shown, four pixels in from its edge.
Seen look(QWidget* widget, const QColor& text);

// The most frequent colour of the area.
QColor dominant(const QImage& image, const QRect& area);

// What of a part stands at 3:1 against what surrounds it: how many of its
// pixels, and the best contrast any of them reaches.
struct Standing {
    int pixels = 0;
    double best = 1.0;
};

Standing standingOut(const QImage& image, const QRect& part, const QColor& around, const QRect& leaveOut = {});
