#include "ui/focus_ring.h"

#include "ui/contrast.h"

#include <QApplication>
#include <QImage>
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
    setWidget(nullptr);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect place(control->mapTo(window_, QPoint(0, 0)), control->size());
    const std::array<QRect, 4> beyond = sides(place, ringWidth);
    const std::array<QRect, 4> within = sides(place, -ringWidth);
    for (std::size_t i = 0; i < beyond.size(); ++i) {
        outer_[i] = standingOut(highlight, coloursIn(beyond[i]));
        // Against what it rings as well: where one tone cannot stand out
        // from both sides (a knife button's light face below the panel's dark
        // strip), the ring's inner line takes a tone of its own.
        const std::vector<QColor> inside = coloursIn(within[i]);
        inner_[i] = standingOut(outer_[i], inside) == outer_[i] ? outer_[i] : standingOut(highlight, inside);
    }
    setWidget(control);
}

std::array<QRect, 4> FocusRing::sides(const QRect& place, int from)
{
    const QRect inner = place.adjusted(-from, -from, from, from);
    const QRect outer = inner.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth);
    return {QRect(outer.left(), outer.top(), outer.width(), ringWidth),
            QRect(outer.left(), inner.bottom() + 1, outer.width(), ringWidth),
            QRect(outer.left(), inner.top(), ringWidth, inner.height()),
            QRect(inner.right() + 1, inner.top(), ringWidth, inner.height())};
}

// What the window shows in a band beside the ring: the frame's face, the
// panel picture, the dark strip of it above the knife buttons.
std::vector<QColor> FocusRing::coloursIn(const QRect& band) const
{
    QImage seen(band.size(), QImage::Format_RGB32);
    seen.fill(palette().color(QPalette::Window));
    window_->render(&seen, QPoint(), QRegion(band), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    std::vector<QColor> colours;
    colours.reserve(static_cast<std::size_t>(seen.width()) * static_cast<std::size_t>(seen.height()));
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            colours.emplace_back(seen.pixel(x, y));
    return colours;
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The frame stands ringWidth outside the control, so its rect is the
    // ring's outer edge; the sides are laid out as round the control.
    const std::array<QRect, 4> ring = sides(rect().adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth), 0);
    const std::array<QRect, 4> innerLine = sides(rect().adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth), -1);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        painter.fillRect(ring[i], outer_[i]);
        painter.fillRect(ring[i] & innerLine[i], inner_[i]);
    }
}
