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

// The same pictures drawn at twice the pixels, for screens whose device pixel
// ratio is above 1. The QR code's modules are the same, each twice the size.
inline constexpr char panelPicture2xPath[] = ":/pictures/panel@2x.bmp";
inline constexpr char knifeDownPicture2xPath[] = ":/pictures/knife_down@2x.bmp";
inline constexpr char knifeUpPicture2xPath[] = ":/pictures/knife_up@2x.bmp";
inline constexpr char machinePicture2xPath[] = ":/pictures/machine@2x.bmp";
inline constexpr char qrPicture2xPath[] = ":/pictures/qr@2x.bmp";
inline constexpr char iconPicture2xPath[] = ":/pictures/icon@2x.bmp";
