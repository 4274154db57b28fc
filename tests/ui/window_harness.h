#pragma once

#include "control_id_print.h"
#include "event_type_print.h"
#include "scripted_dialogs.h"

#include "core/calculator_state.h"
#include "ui/dispatch.h"
#include "ui/main_window.h"
#include "ui/program.h"

#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

// The program as main assembles it, over a state of its own, its commands
// asking the scripted operator; Qt's loop is driven by hand: after each
// simulated key or click, run() lets it dispatch what was queued.
struct WindowHarness {
    CalculatorState state;
    ScriptedDialogs operatorAnswers;
    Program program;
    MainWindow& main;
    Commands& commands; // what dispatch runs: a test may put its own in
    std::vector<ControlEvent> dispatched;
    int startUpEvents = 0; // raised while the window was built and shown

    explicit WindowHarness(const Pictures& pictures = loadPictures(), const QString& commandLineFile = {});
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // Runs Qt's events until everything queued is dispatched; returns how many.
    int run();

    template <typename T = QWidget>
    T* widget(ControlId id) const
    {
        return controlAs<T>(main, id);
    }
    QString text(ControlId id) const;
    void clickSpinArrow(ControlId field, bool up);
};

// Failed comparisons of events name the control and the type.
inline void PrintTo(const ControlEvent& event, std::ostream* os)
{
    *os << "{" << ::testing::PrintToString(event.control) << ", " << ::testing::PrintToString(event.type) << "}";
}

// Runs a test inside a fresh working folder, restoring the old one after.
class WorkingFolder {
public:
    WorkingFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};
