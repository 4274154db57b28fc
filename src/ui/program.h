#pragma once

#include "platform/dialogs.h"
#include "ui/dispatch.h"
#include "ui/main_window.h"

#include <QString>

#include <functional>

struct CalculatorState;
class QWidget;

// The program's window as main runs it, assembled in this one place: built
// over the state with the start-up inputs' results shown, its buttons'
// commands asking the operator through the dialogs made for the window, the
// desktop's keys, file drops, and Qt's loop dispatching every event; the
// file named on the command line (none when empty) waits as the first file
// handed to it. Nothing more happens until Qt's loop runs.
struct Program {
    MainWindow main;
    Commands commands;

    Program(CalculatorState& state, const Pictures& pictures, const std::function<Dialogs(QWidget* window)>& dialogsFor,
            const QString& commandLineFile);
    // The window and its controls go first: before the pictures they show
    // and the event source that watches them.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};
