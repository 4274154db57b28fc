#include "ui/picture_button_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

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
    painter->drawPixmap(coveringDevicePixels(place, ratio), pixmap, QRectF(pixmap.rect()));
}
