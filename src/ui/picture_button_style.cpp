#include "ui/picture_button_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// The rectangle in points over every device pixel that place touches.
QRectF coveringDevicePixels(const QRect& place, qreal ratio)
{
    const qreal left = std::floor(place.x() * ratio);
    const qreal top = std::floor(place.y() * ratio);
    const qreal right = std::ceil((place.x() + place.width()) * ratio);
    const qreal bottom = std::ceil((place.y() + place.height()) * ratio);
    return {left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio};
}

// The picture with its outermost rows and columns repeated by pixels further
// out on every side.
QImage withEdgesRepeated(const QImage& picture, int by)
{
    // Row by row, on 32-bit pixels: this runs at every paint of the button.
    const QImage from = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(from.width() + 2 * by, from.height() + 2 * by, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(from.devicePixelRatio());
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(std::clamp(y - by, 0, from.height() - 1)));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        std::fill(row, row + by, in[0]);
        std::copy(in, in + from.width(), row + by);
        std::fill(row + by + from.width(), row + out.width(), in[from.width() - 1]);
    }
    return out;
}

// Where the picture is smaller than the button (the up arrow's is a row
// lower), its edges are drawn out to the button's, so neither the face nor
// the button's edge shows as a line beside it.
void fillTo(const QRectF& button, const QRectF& shown, const QPixmap& pixmap, QPainter* painter)
{
    if (shown.contains(button))
        return;
    const qreal pointsPerPixel = shown.width() / pixmap.width();
    const qreal shortfall = std::max({shown.left() - button.left(), shown.top() - button.top(),
                                      button.right() - shown.right(), button.bottom() - shown.bottom()});
    const int by = static_cast<int>(std::ceil(shortfall / pointsPerPixel));
    const qreal grown = by * pointsPerPixel;
    painter->save();
    painter->setClipRect(button, Qt::IntersectClip);
    painter->drawImage(shown.adjusted(-grown, -grown, grown, grown), withEdgesRepeated(pixmap.toImage(), by));
    painter->restore();
}

} // namespace

PictureButtonStyle* PictureButtonStyle::forApplicationStyle(QObject* owner)
{
    auto* style = new PictureButtonStyle(QApplication::style()->name());
    style->setParent(owner);
    return style;
}

void PictureButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || button == nullptr || button->icon.isNull() || !button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The drawing Qt would choose, in the place it would choose.
    QIcon::Mode mode = QIcon::Disabled;
    if (button->state & State_Enabled)
        mode = button->state & State_HasFocus ? QIcon::Active : QIcon::Normal;
    const QIcon::State state = button->state & State_On ? QIcon::On : QIcon::Off;
    const qreal ratio = painter->device()->devicePixelRatio();
    const QPixmap pixmap = button->icon.pixmap(button->iconSize, ratio, mode, state);
    const int width = static_cast<int>(pixmap.width() / pixmap.devicePixelRatio());
    const int height = static_cast<int>(pixmap.height() / pixmap.devicePixelRatio());
    const QRect& label = button->rect;
    QRect place(label.x() + (label.width() - width) / 2, label.y() + (label.height() - height) / 2, width, height);
    if (button->state & (State_On | State_Sunken))
        place.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                        proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
    const QRectF shown = coveringDevicePixels(place, ratio);
    if (widget != nullptr)
        fillTo(QRectF(widget->rect()), shown, pixmap, painter);
    painter->drawPixmap(shown, pixmap, QRectF(pixmap.rect()));
}

PictureButton::PictureButton(PictureButtonStyle* style, QWidget* parent) : QPushButton(parent), pictureStyle_(style)
{
    setStyle(style);
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    pictureStyle_->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}
