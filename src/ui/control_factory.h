#pragma once

#include "ui/controls.h"
#include "ui/window_pictures.h"

#include <QFont>

class PictureButtonStyle;
class QStyle;
class QWidget;
struct CalculatorState;
struct MainWindow;

struct Fonts {
    QFont display, field, button;
};

// What the rows draw on besides themselves.
struct Resources {
    const Pictures& pictures;
    const Fonts& fonts;
    const CalculatorState& state;
    bool infoFolderReadable;
    QStyle* frameStyle; // null: the application's style draws the frames
    PictureButtonStyle* pictureStyle;
    QStyle* sliderStyle; // null: the application's style draws the sliders
};

// Builds the row's widget in the window, shown, raising its events into the
// window's source. Every row is built the same way: it never asks which
// control it builds.
QWidget* createControl(MainWindow& main, const ControlDescriptor& row, const Resources& resources);
