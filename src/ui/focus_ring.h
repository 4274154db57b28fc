#pragma once

#include <QFocusFrame>

// A ring of two pixels in the palette's highlight colour just outside the
// control that has the keyboard focus, above its neighbours: a picture on a
// button or a display's bezel would hide the style's own focus frame. Where
// the highlight stands at less than 3:1 against what the window shows there
// (a dark desktop's window, the panel picture), a darker or lighter tone of
// it. One follows the focus through every control of the window it is made
// for.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    QColor colourAround(QWidget* control) const;

    static constexpr int ringWidth = 2;
    QWidget* window_;
    QColor colour_;
};
