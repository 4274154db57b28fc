// Turns the window icon into the PNG that desktop menus show: the picture
// centred on a transparent square, with the white around the shield made
// transparent so that it sits on any menu background.
//
//   icon_png SIZE OUTPUT.png

#include "pictures.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Clears the pure-white pixels that can be reached from the edge; the white
// inside the emblem is not reachable and stays.
void clearOuterWhite(QImage& image)
{
    const QRgb white = qRgb(255, 255, 255);
    std::vector<std::pair<int, int>> pending;
    for (int x = 0; x < image.width(); ++x) {
        pending.emplace_back(x, 0);
        pending.emplace_back(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        pending.emplace_back(0, y);
        pending.emplace_back(image.width() - 1, y);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || image.pixel(x, y) != white)
            continue;
        image.setPixel(x, y, qRgba(0, 0, 0, 0));
        pending.emplace_back(x + 1, y);
        pending.emplace_back(x - 1, y);
        pending.emplace_back(x, y + 1);
        pending.emplace_back(x, y - 1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_png SIZE OUTPUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    QImage source = embeddedPicture(iconPicturePath);
    if (source.isNull() || size < source.width() || size < source.height()) {
        std::fprintf(stderr, "icon_png: no window icon, or it is larger than %dx%d\n", size, size);
        return 1;
    }
    source = source.convertToFormat(QImage::Format_ARGB32);
    clearOuterWhite(source);

    // Not scaled: the icon is drawn for its own pixel grid.
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.drawImage((size - source.width()) / 2, (size - source.height()) / 2, source);
    }
    if (!canvas.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
