#pragma once

#include <QFocusFrame>

#include <array>
#include <vector>

// A ring of two pixels in the palette's highlight colour just outside the
// control that has the keyboard focus, above its neighbours: a picture on a
// button or a display's bezel would hide the style's own focus frame. Where
// the highlight stands at less than 3:1 against what the window shows just
// beyond the ring (a dark desktop's window, the panel picture), a darker or
// lighter tone of it, side by side: a knife button has a dark strip above it
// and the light panel round the rest. Where that tone does not stand out from
// the control itself as well, the ring's inner line has a tone of its own.
// One follows the focus through every control of the window it is made for.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    // The four sides (top, bottom, left, right) of a band as deep as the
    // ring, `from` pixels outside a control's place: 0 the ring itself,
    // ringWidth what lies just beyond it.
    static std::array<QRect, 4> sides(const QRect& place, int from);
    std::vector<QColor> coloursIn(const QRect& band) const;

    static constexpr int ringWidth = 2;
    QWidget* window_;
    // Each side's line towards what lies beyond and towards the control.
    std::array<QColor, 4> outer_;
    std::array<QColor, 4> inner_;
};
