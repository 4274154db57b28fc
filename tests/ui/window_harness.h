#pragma once

#include "control_id_print.h"
#include "event_type_print.h"

#include "core/calculator_state.h"
#include "ui/dispatch.h"
#include "ui/main_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

// A real main window over a state of its own, with Qt's loop driven by hand:
// after each simulated key or click, run() lets it dispatch what was queued.
struct WindowHarness {
    CalculatorState state;
    MainWindow main;
    Commands commands;
    std::vector<ControlEvent> dispatched;
    int startUpEvents = 0; // raised while the window was built and shown

    explicit WindowHarness(const Pictures& pictures = loadPictures());
    ~WindowHarness();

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
