/*
 * Measures how widgets look, so that tests can judge colours and contrast by numbers. shownPixels
 * takes the picture, from Qt's own rendering or from the screen; look calls it for a whole widget,
 * while dominant and standingOut work on an image the caller already holds. Contrast is built from
 * channel through luminance, and standingOut applies it pixel by pixel. PaletteScope changes the
 * palette of the whole application, so it affects widgets beyond the one being measured.
 */
#include "shown_pixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double channel(int value)
{
    // Undoes the sRGB curve: values up to 10 (10 / 255 is about 0.039) take the straight part,
    // larger ones the power part; 255 gives 1.0.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    // The lighter colour goes on top whichever argument it is, so the ratio is never below 1:
    // black and white give 1.05 / 0.05 = 21.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage shownPixels(QWidget* widget, QRect area)
{
    if (area.isNull())
        area = widget->rect();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return widget->grab(area).toImage();
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    // Painted and sent to the server before its pixels are asked for.
    QApplication::processEvents();
    // grabWindow counts from the window's corner, so the area is shifted by the widget's place in
    // its window.
    const QPoint at = widget->mapTo(window, area.topLeft());
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height()).toImage();
}

QPalette darkerPalette()
{
    QPalette p;
    const struct {
        QPalette::ColorRole role;
        QRgb rgb;
    } colours[] = {
        {QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},      {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},       {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff}, {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},     {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9},
    };
    // Set without naming a colour group, so active, inactive and disabled widgets all get the same
    // colour.
    for (const auto& c : colours)
        p.setColor(c.role, QColor(c.rgb));
    return p;
}

PaletteScope::PaletteScope(const QPalette& palette) : saved_(QApplication::palette())
{
    QApplication::setPalette(palette);
}

PaletteScope::~PaletteScope() { QApplication::setPalette(saved_); }

Seen look(QWidget* widget, const QColor& text)
{
    const QImage image = shownPixels(widget);
    std::map<QRgb, int> counts;
    Seen seen;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            ++counts[pixel];
            // Only exact matches count; the blended edge pixels of smoothed text do not.
            if (pixel == (text.rgb() & 0xffffff))
                ++seen.textPixels;
        }
    }
    // On a tie the lowest RGB value wins, because the map is ordered by it and max_element keeps
    // the first maximum.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    seen.background = QColor(most->first);
    return seen;
}

QColor dominant(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

Standing standingOut(const QImage& image, const QRect& part, const QColor& around, const QRect& leaveOut)
{
    Standing standing;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            // The default leaveOut is a null rectangle, which contains no point, so then nothing
            // is skipped.
            if (leaveOut.contains(x, y))
                continue;
            const double ratio = contrast(QColor(image.pixel(x, y)), around);
            standing.best = std::max(standing.best, ratio);
            standing.pixels += ratio >= 3.0 ? 1 : 0;
        }
    }
    return standing;
}
