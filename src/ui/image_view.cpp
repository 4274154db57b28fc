/*
 * Draws a picture unscaled at the top left of the frame's contents, preferring the sharper one if
 * given.
 */
#include "ui/image_view.h"

#include <QPainter>

ImageView::ImageView(const QImage& picture, QWidget* parent) : QFrame(parent), picture_(picture) {}

ImageView::ImageView(const QImage& picture, const QImage& sharper, QWidget* parent)
    : QFrame(parent), picture_(picture), sharper_(sharper)
{
    // At ratio 2 an image of 200 by 100 pixels covers 100 by 50, so the sharper picture needs
    // twice the width and height to fill the same place.
    if (!sharper_.isNull())
        sharper_.setDevicePixelRatio(2);
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), sharper_.isNull() ? picture_ : sharper_);
}
