#pragma once

// Each picture the program shows, drawn at `scale` pixels per point.

#include <QImage>

QImage makePanel(int scale);
// The knife buttons: the panel's arrow buttons on pieces of its steel.
QImage makeKnifeDown(int scale);
QImage makeKnifeUp(int scale);
QImage makeMachine(int scale);
QImage makeIcon(int scale);
// The Windows program's icon at one of its square sizes: the emblem, full
// height and centred, on transparency so that Explorer's background shows.
QImage makeSquareIcon(int size);
// The website's address as a QR code, null where the encoding failed.
QImage makeQr();
// Each pixel as a square of two by two: the QR code's modules stay exact,
// module for module, at twice the size. Format and palette are kept.
QImage doubled(const QImage& image);
// Fusion's group box frame, null where Qt has it no longer.
QImage fusionGroupBoxFrame();
