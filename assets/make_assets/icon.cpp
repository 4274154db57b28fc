/*
 * Paints the emblem alone, either filling a white canvas of its own proportions or centred on a
 * transparent square.
 */
#include "drawing.h"
#include "drawn_pictures.h"

#include <QPainter>

QImage makeIcon(int scale)
{
    QImage image = canvas(27, 32, Qt::white, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(0, 0, 27, 32));
    return image;
}

QImage makeSquareIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 256 the width is 216, leaving 20 pixels on either side.
    const double width = size * 27.0 / 32.0;
    drawEmblem(p, QRectF((size - width) / 2, 0, width, size));
    return image;
}
