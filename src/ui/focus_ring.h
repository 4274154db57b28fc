#pragma once

#include <QFocusFrame>

// A ring of two pixels in the palette's highlight colour just outside the
// control that has the keyboard focus, above its neighbours: a picture on a
// button or a display's bezel would hide the style's own focus frame. One
// follows the focus through every control of the window it is made for.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget* window_;
};
