#include "drawn_pictures.h"

// Fusion's own picture, taken from Qt's resources when the assets are made,
// so that the program draws the frame Qt would without Qt's image reader at
// start-up. No Qt release promises this internal name; a Qt that drops or
// redraws the picture fails here, or in the pictures test that compares it
// with the committed pixels, so the change is seen when it happens. Drawing
// a frame of our own instead would no longer match Fusion's.
QImage fusionGroupBoxFrame()
{
    return QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}
