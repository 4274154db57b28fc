#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// A stand-in for the panel photograph, for tests, the benchmark and the
// page picture tool, which must not need the real pictures. Same size and
// format, and white display windows where the photograph has them.

namespace samplePanel {

constexpr int width = 1181;
constexpr int height = 273;

// In picture pixels, both corners inclusive.
const QRect beltSpeedDisplay(QPoint(18, 58), QPoint(232, 127));
const QRect knifeSpeedDisplay(QPoint(423, 58), QPoint(637, 127));
// Alternating black and white pixels: smoothing would turn them grey.
const QRect checkerboard(QPoint(1000, 150), QPoint(1179, 269));

const QColor background(64, 64, 64);
const QColor displayWindow(255, 255, 255);
const QColor firstPixel(255, 0, 255);
const QColor lastPixel(0, 255, 255);

QImage picture();

} // namespace samplePanel
