/*
 * Raises the contrast of slider lines by changing the palette the base style paints with, then
 * adds the tick marks itself. The factory decides whether the application's style suits this and
 * returns null if not, so the caller must check before installing the result. When a slider is
 * painted, the base style gets a copy of the option with a substitute window colour and the tick
 * marks switched off. The marks follow in the same line colour, on top of what the base style has
 * drawn.
 */
#include "ui/slider_style.h"

#include "ui/contrast.h"

#include <QApplication>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// Fusion's darkening of the window colour for its lines.
constexpr int fusionLineFactor = 140;

} // namespace

SliderLineStyle* SliderLineStyle::forApplicationStyle(QObject* owner)
{
    // A style sheet's style has no name of its own; it hands what it does not
    // draw to the application's style, Fusion unless another is chosen.
    const QString name = QApplication::style()->name();
    if (!name.isEmpty() && name != QLatin1String("fusion"))
        return nullptr;
    // The name makes a base style of its own; wrapping the application's style object would hand
    // its ownership to the proxy.
    auto* style = name.isEmpty() ? new SliderLineStyle() : new SliderLineStyle(name);
    // A widget doesn't own the style set on it, so the owner given here must delete it and has to
    // outlive its use.
    style->setParent(owner);
    return style;
}

void SliderLineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const
{
    // The cast gives null for an option of another type, which then goes to the base style
    // unchanged.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QColor behind = slider->palette.color(QPalette::Window);
    const QColor line = standingOut(behind.darker(fusionLineFactor), behind);
    QStyleOptionSlider lined(*slider);
    // Lightening by the factor cancels the darkening to come: a line of brightness 100 is passed
    // on as 140, and 140 / 1.4 is 100 again.
    lined.palette.setColor(QPalette::Window, line.lighter(fusionLineFactor));
    // Fusion's tick marks are fainter than its lines: ours, where it puts them.
    lined.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &lined, painter, widget);
    if ((slider->subControls & SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks)
        drawTicks(*slider, line, painter, widget);
}

void SliderLineStyle::drawTicks(const QStyleOptionSlider& slider, const QColor& line, QPainter* painter,
                                const QWidget* widget) const
{
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const QRect& rect = slider.rect;
    const int length = proxy()->pixelMetric(PM_SliderLength, &slider, widget);
    const int tick = proxy()->pixelMetric(PM_SliderTickmarkOffset, &slider, widget);
    // Without a tick interval the page step serves, raised to at least 1 so that the loop
    // advances.
    const int interval = slider.tickInterval > 0 ? slider.tickInterval : std::max(1, slider.pageStep);
    painter->save();
    painter->setPen(line);
    for (int value = slider.minimum; value <= slider.maximum; value += interval) {
        // The handle's centre travels the groove less one handle length. With a width of 200, a
        // handle of 20 and a range of 0 to 10, value 5 gives 90 + 10 = 100.
        const int at = sliderPositionFromValue(slider.minimum, slider.maximum, value,
                                               (horizontal ? rect.width() : rect.height()) - length, slider.upsideDown)
                       + length / 2;
        // The end marks one pixel longer, as Fusion draws them.
        const int inset = value == slider.minimum || value == slider.maximum ? 1 : 2;
        if (horizontal) {
            if (slider.tickPosition & QSlider::TicksAbove)
                painter->drawLine(rect.left() + at, rect.top() + inset, rect.left() + at, rect.top() + tick);
            if (slider.tickPosition & QSlider::TicksBelow)
                painter->drawLine(rect.left() + at, rect.bottom() - inset, rect.left() + at, rect.bottom() - tick);
        } else {
            if (slider.tickPosition & QSlider::TicksAbove)
                painter->drawLine(rect.left() + inset, rect.top() + at, rect.left() + tick, rect.top() + at);
            if (slider.tickPosition & QSlider::TicksBelow)
                painter->drawLine(rect.right() - inset, rect.top() + at, rect.right() - tick, rect.top() + at);
        }
    }
    painter->restore();
}
