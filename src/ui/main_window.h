#pragma once

#include "ui/controls.h"
#include "ui/event_source.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

struct CalculatorState;

struct Pictures {
    QImage panel;
    QImage knifeDown;
    QImage knifeUp;
    QImage machine;
    QImage qr;
};

struct MainWindow {
    Pictures pictures; // the panel picture is printed on the cut sheet too
    std::unique_ptr<QWidget> window;
    std::array<QWidget*, controlCount> controls{};
    std::unique_ptr<EventSource> events;
    // Type of the control event being dispatched, handed to the input rules.
    EventType currentEventType = EventType::click;
};

// Decodes the embedded pictures; one that fails stays a null image.
Pictures loadPictures();

// Builds the window with every control, checks the information folder, shows it.
void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures);

// The two result texts; the capacity red while there is no belt speed.
void showResults(MainWindow& main, const CalculatorState& state);

QWidget* control(const MainWindow& main, ControlId id);

// Reading and writing controls; writes raise no event.
std::string fieldText(const MainWindow& main, ControlId field);
void setFieldText(MainWindow& main, ControlId field, const std::string& text);
int sliderPosition(const MainWindow& main, ControlId slider);
void setSliderPosition(MainWindow& main, ControlId slider, int position);
