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

// Runs what belongs to the event's control; nothing for controls without an action.
void dispatch(MainWindow& main, CalculatorState& state, const Commands& commands, const ControlEvent& event);

// Waits, dispatches and shows the results until the window is asked to close.
void runEventLoop(MainWindow& main, CalculatorState& state, const Commands& commands);

// Handles one outcome of a wait; false when the loop must end.
bool handleWaitResult(MainWindow& main, CalculatorState& state, const Commands& commands, const WaitResult& result);

// After a parameter file was loaded: the fields and sliders show the state.
void showLoadedInputs(MainWindow& main, const CalculatorState& state);
