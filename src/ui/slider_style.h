#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

// Fusion draws a slider's tick marks and the edges of its groove and handle
// in its window colour darkened by 140 %: on that window colour a line of
// 2:1 at best, lost on a dark desktop. This style hands Fusion a window
// colour whose line stands at 3:1 against the colour behind the slider, and
// leaves every shape to Fusion.
class SliderLineStyle : public QProxyStyle {
public:
    // Over another instance of Fusion, or over a style sheet's style, owned
    // by owner; null when the application's style is another.
    static SliderLineStyle* forApplicationStyle(QObject* owner);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
    void drawTicks(const QStyleOptionSlider& slider, const QColor& line, QPainter* painter,
                   const QWidget* widget) const;
};
