// Written by make_assets with the pictures; do not edit.
#pragma once

#include <QImage>

// How the raw pixels of an embedded picture lie: rows top-down, each
// bytesPerLine long.
struct PictureLayout {
    const char* path;
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
};

inline constexpr PictureLayout pictureLayouts[] = {
    {":/pictures/panel.pixels", 1181, 273, 3544, QImage::Format_RGB888},
    {":/pictures/panel@2x.pixels", 2362, 546, 7088, QImage::Format_RGB888},
    {":/pictures/knife_down.pixels", 90, 80, 272, QImage::Format_RGB888},
    {":/pictures/knife_down@2x.pixels", 180, 160, 540, QImage::Format_RGB888},
    {":/pictures/knife_up.pixels", 84, 79, 252, QImage::Format_RGB888},
    {":/pictures/knife_up@2x.pixels", 168, 158, 504, QImage::Format_RGB888},
    {":/pictures/machine.pixels", 358, 253, 1076, QImage::Format_RGB888},
    {":/pictures/machine@2x.pixels", 716, 506, 2148, QImage::Format_RGB888},
    {":/pictures/qr.pixels", 140, 140, 140, QImage::Format_Grayscale8},
    {":/pictures/qr@2x.pixels", 280, 280, 280, QImage::Format_Grayscale8},
    {":/pictures/icon.pixels", 27, 32, 84, QImage::Format_RGB888},
    {":/pictures/icon@2x.pixels", 54, 64, 164, QImage::Format_RGB888},
    {":/pictures/group_box_frame.pixels", 98, 38, 392, QImage::Format_RGBA8888},
};
