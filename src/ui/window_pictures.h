#pragma once

#include "ui/controls.h"

#include <QIcon>
#include <QImage>

#include <functional>

struct Pictures {
    QImage panel;
    QImage knifeDown;
    QImage knifeUp;
    QImage machine;
    QImage qr;
    // The same drawn at twice the pixels, shown on screens whose device pixel
    // ratio is above 1; null at ratio 1, where they are not even decoded.
    QImage panel2x{};
    QImage knifeDown2x{};
    QImage knifeUp2x{};
    QImage machine2x{};
    QImage qr2x{};
};

// Decodes the embedded pictures; one that fails stays a null image. The 2x
// set only when the application's device pixel ratio is above 1.
Pictures loadPictures();

// The same for a given ratio, decoding each resource path with `decode`.
Pictures loadPictures(double devicePixelRatio, const std::function<QImage(const char*)>& decode);

// The 1x picture shown for a role; a null image for none.
const QImage& pictureFor(const Pictures& pictures, PictureRole role);

// The 2x picture for the role; null at ratio 1, where the 1x one is shown
// unscaled as before.
QImage sharperFor(const Pictures& pictures, PictureRole role);

// The picture, and its 2x drawing when there is one, as one icon.
QIcon iconOf(const QImage& picture, QImage sharper);
