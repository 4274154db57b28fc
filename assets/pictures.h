#pragma once

// Resource paths of the pictures embedded by the tranchex_assets library.
// Link tranchex_assets; the pictures are then available to QImage, QPixmap
// and QIcon without reading any file from disk.
inline constexpr char panelPicturePath[] = ":/pictures/panel.bmp";
inline constexpr char knifeDownPicturePath[] = ":/pictures/knife_down.bmp";
inline constexpr char knifeUpPicturePath[] = ":/pictures/knife_up.bmp";
inline constexpr char machinePicturePath[] = ":/pictures/machine.bmp";
inline constexpr char qrPicturePath[] = ":/pictures/qr.bmp";
inline constexpr char iconPicturePath[] = ":/pictures/icon.bmp";
