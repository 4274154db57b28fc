/*
 * Draws the same synthetic picture on each call: a plain fill first, then display windows,
 * checkerboard and two marker pixels over it.
 */
#include "sample_panel.h"

namespace samplePanel {

QImage picture()
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(background);
    for (const QRect& display : {beltSpeedDisplay, knifeSpeedDisplay})
        for (int y = display.top(); y <= display.bottom(); ++y)
            for (int x = display.left(); x <= display.right(); ++x)
                image.setPixelColor(x, y, displayWindow);
    // An even coordinate sum gives black: (1000, 150) is black, (1001, 150) white.
    for (int y = checkerboard.top(); y <= checkerboard.bottom(); ++y)
        for (int x = checkerboard.left(); x <= checkerboard.right(); ++x)
            image.setPixelColor(x, y, (x + y) % 2 == 0 ? Qt::black : Qt::white);
    image.setPixelColor(0, 0, firstPixel);
    // This is (1180, 272), just outside the checkerboard.
    image.setPixelColor(width - 1, height - 1, lastPixel);
    return image;
}

} // namespace samplePanel
