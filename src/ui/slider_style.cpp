#include "ui/slider_style.h"

#include "ui/contrast.h"
#include "ui/drawing_style.h"
#include "ui/group_box_style.h"

#include <QApplication>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

#include <algorithm>
#include <vector>

namespace {

// Fusion's darkening of the window colour for its lines.
constexpr int fusionLineFactor = 140;

} // namespace

SliderLineStyle* SliderLineStyle::forApplicationStyle(QObject* owner)
{
    const QStyle* application = QApplication::style();
    if (!fusionDraws(application))
        return nullptr;
    // Under a style sheet, over the sheet's style, which draws what the sheet
    // says and hands the rest to Fusion; else over a Fusion of its own,
    // whatever proxy the desktop put round the application's.
    auto* style = application->inherits("QStyleSheetStyle") ? new SliderLineStyle()
                                                            : new SliderLineStyle(QStringLiteral("fusion"));
    style->setParent(owner);
    return style;
}

void SliderLineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QColor window = slider->palette.color(QPalette::Window);
    // The window colour, or (where no style sheet fills the widgets) what the
    // frames of group boxes laid over it made of it: the window's input
    // groups lie inside its calculation group, two frames deep.
    const QColor shadedOnce = GroupBoxFrameStyle::inside(window);
    const std::vector<QColor> behind{window, shadedOnce, GroupBoxFrameStyle::inside(shadedOnce)};
    QColor line = window.darker(fusionLineFactor);
    QColor handed;
    // Fusion darkens the colour it is handed in whole colour steps, which can
    // come back a shade short of the line asked for: asked again from there.
    for (int attempt = 0; attempt < 4; ++attempt) {
        handed = standingOut(line, behind).lighter(fusionLineFactor);
        line = handed.darker(fusionLineFactor);
        if (standingOut(line, behind) == line)
            break;
    }
    QStyleOptionSlider lined(*slider);
    lined.palette.setColor(QPalette::Window, handed);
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
