#pragma once

#include "platform/dialogs.h"
#include "ui/dispatch.h"

struct CalculatorState;
struct MainWindow;

// The buttons' commands over the one state, asking the operator through the
// given dialogs.
Commands makeCommands(MainWindow& main, CalculatorState& state, const Dialogs& dialogs);
