#pragma once

#include "ui/event_source.h"
#include "ui/main_window.h"

#include <QString>

#include <functional>

struct CalculatorState;

// The commands behind the buttons; each shows its own messages.
struct Commands {
    std::function<void()> save;
    std::function<void()> load;
    std::function<void()> print;
    std::function<void()> openWebsite;
    std::function<void()> sendEmail;
    std::function<void()> openInfoDocument;
    // Loads the file as "Laden / Load" does once its dialog has chosen it.
    std::function<void(const QString& path)> loadFile;
};

// What every control event runs: the action of its control (nothing for
// controls without one), then the results computed again and shown.
void handleControlEvent(MainWindow& main, CalculatorState& state, const Commands& commands, const ControlEvent& event);

// A parameter file handed to the program: loaded, then the results computed
// again and shown, as after the load button.
void handleOpenFile(MainWindow& main, CalculatorState& state, const Commands& commands, const QString& path);

// Shows the results of the start-up inputs, then from here on Qt's loop hands
// the window's events to handleControlEvent and the files handed to the
// program to handleOpenFile; the window's close request ends that loop with
// status 0.
void dispatchControlEvents(MainWindow& main, CalculatorState& state, const Commands& commands);
