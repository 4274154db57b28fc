#include "ui/focus_ring.h"

#include "ui/contrast.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>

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
    setWidget(nullptr);
    colour_ = standingOut(palette().color(QPalette::Active, QPalette::Highlight), colourAround(control));
    setWidget(control);
}

QColor FocusRing::colourAround(QWidget* control) const
{
    // What the window shows where the ring will lie (the ring itself hidden):
    // the frame's face, or the panel picture round a knife button.
    const QRect place(control->mapTo(window_, QPoint(0, 0)), control->size());
    const QRect band = place.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth);
    QImage seen(band.size(), QImage::Format_RGB32);
    seen.fill(palette().color(QPalette::Window));
    window_->render(&seen, QPoint(), QRegion(band) - QRegion(place),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    std::map<QRgb, int> counts;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (!place.contains(band.topLeft() + QPoint(x, y)))
                ++counts[seen.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most != counts.end() ? QColor(most->first) : palette().color(QPalette::Window);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    painter.drawRect(QRect(outer.left(), outer.top(), outer.width(), ringWidth));
    painter.drawRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), ringWidth));
    painter.drawRect(QRect(outer.left(), inner.top(), ringWidth, inner.height()));
    painter.drawRect(QRect(inner.right() + 1, inner.top(), ringWidth, inner.height()));
}
