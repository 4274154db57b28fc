#pragma once

#include <QImage>

// Resource paths of the pictures embedded by the tranchex_assets library:
// the raw pixels make_assets wrote, laid out as picture_layouts.h says.
inline constexpr char panelPicturePath[] = ":/pictures/panel.pixels";
inline constexpr char knifeDownPicturePath[] = ":/pictures/knife_down.pixels";
inline constexpr char knifeUpPicturePath[] = ":/pictures/knife_up.pixels";
inline constexpr char machinePicturePath[] = ":/pictures/machine.pixels";
inline constexpr char qrPicturePath[] = ":/pictures/qr.pixels";
inline constexpr char iconPicturePath[] = ":/pictures/icon.pixels";

// The same pictures drawn at twice the pixels, for screens whose device pixel
// ratio is above 1. The QR code's modules are the same, each twice the size.
inline constexpr char panelPicture2xPath[] = ":/pictures/panel@2x.pixels";
inline constexpr char knifeDownPicture2xPath[] = ":/pictures/knife_down@2x.pixels";
inline constexpr char knifeUpPicture2xPath[] = ":/pictures/knife_up@2x.pixels";
inline constexpr char machinePicture2xPath[] = ":/pictures/machine@2x.pixels";
inline constexpr char qrPicture2xPath[] = ":/pictures/qr@2x.pixels";
inline constexpr char iconPicture2xPath[] = ":/pictures/icon@2x.pixels";

// Fusion's group box frame, taken from Fusion's own picture when the assets
// were made, so that no image reader is needed to draw it.
inline constexpr char groupBoxFramePath[] = ":/pictures/group_box_frame.pixels";

// The embedded picture at one of the paths above; null for any other path.
// A picture stored uncompressed (the 1x set and the frame) is viewed where
// the program holds it: nothing is unpacked, decoded or copied.
QImage embeddedPicture(const char* resourcePath);
