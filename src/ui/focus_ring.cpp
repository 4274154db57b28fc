#include "ui/focus_ring.h"

#include <QApplication>
#include <QPainter>

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window), window_(window)
{
    // Shown with the window otherwise, as a ring round nothing.
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    if (focused == nullptr || focused == window_ || focused->window() != window_) {
        setWidget(nullptr);
        return;
    }
    // A spin field gives the focus to its text part; the ring goes round the whole field.
    QWidget* control = focused;
    while (control->parentWidget() != nullptr && control->parentWidget()->focusProxy() == control)
        control = control->parentWidget();
    setWidget(control);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    constexpr int ringWidth = 2;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Active, QPalette::Highlight));
    const QRect outer = rect();
    const QRect inner = outer.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    painter.drawRect(QRect(outer.left(), outer.top(), outer.width(), ringWidth));
    painter.drawRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), ringWidth));
    painter.drawRect(QRect(outer.left(), inner.top(), ringWidth, inner.height()));
    painter.drawRect(QRect(inner.right() + 1, inner.top(), ringWidth, inner.height()));
}
