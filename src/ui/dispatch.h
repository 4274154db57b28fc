#pragma once

#include "ui/event_source.h"

#include <functional>

struct CalculatorState;
struct MainWindow;

// The commands behind the buttons; each shows its own messages.
struct Commands {
    std::function<void()> save;
    std::function<void()> load;
    std::function<void()> print;
    std::function<void()> openWebsite;
    std::function<void()> sendEmail;
    std::function<void()> openInfoDocument;
};

// What every control event runs: the action of its control (nothing for
// controls without one), then the results computed again and shown.
void handleControlEvent(MainWindow& main, CalculatorState& state, const Commands& commands, const ControlEvent& event);

// From here on Qt's loop hands the window's events to handleControlEvent; the
// window's close request ends that loop with status 0.
void dispatchControlEvents(MainWindow& main, CalculatorState& state, const Commands& commands);

// After a parameter file was loaded: the fields and sliders show the state.
void showLoadedInputs(MainWindow& main, const CalculatorState& state);
