#include "ui/image_view.h"

#include <QPainter>

ImageView::ImageView(const QImage& picture, bool border, QWidget* parent)
    : QFrame(parent)
    , picture_(picture)
{
    if (border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), picture_);
}
