#include "ui/image_view.h"

#include <QPainter>

ImageView::ImageView(const QImage& picture, QWidget* parent) : QFrame(parent), picture_(picture) {}

void ImageView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), picture_);
}
