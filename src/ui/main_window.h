#pragma once

#include "ui/controls.h"
#include "ui/event_source.h"
#include "ui/window_pictures.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

struct CalculatorState;

struct MainWindow {
    Pictures pictures; // the panel picture is printed on the cut sheet too
    std::unique_ptr<QWidget> window;
    std::array<QWidget*, controlCount> controls{};
    std::unique_ptr<EventSource> events;
    // Where the documents button looks, chosen while the window is built;
    // empty when no folder could be listed and the button is off.
    QString infoFolder;
};

// Builds the window with every control and shows it; the documents button
// is on only with an information folder (empty: none could be listed).
void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures,
                     const QString& infoFolder);
// The same with the folder findInfoFolder chooses.
void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures);

// The two result texts; the capacity red while there is no belt speed.
void showResults(MainWindow& main, const CalculatorState& state);

// After a parameter file was loaded: the fields and sliders show the state.
void showLoadedInputs(MainWindow& main, const CalculatorState& state);

QWidget* control(const MainWindow& main, ControlId id);

// Stops the program: the control is not of the widget class asked for.
[[noreturn]] void wrongControlClass(const MainWindow& main, ControlId id, const char* asked);

// The control as the widget class it was built as. Asking for another class
// stops the program, in release builds too, instead of writing into a widget
// of the wrong kind.
template <typename Widget>
Widget* controlAs(const MainWindow& main, ControlId id)
{
    auto* widget = qobject_cast<Widget*>(control(main, id));
    if (widget == nullptr)
        wrongControlClass(main, id, Widget::staticMetaObject.className());
    return widget;
}

// Reading and writing controls; writes raise no event.
std::string fieldText(const MainWindow& main, ControlId field);
void setFieldText(MainWindow& main, ControlId field, const std::string& text);
int sliderPosition(const MainWindow& main, ControlId slider);
void setSliderPosition(MainWindow& main, ControlId slider, int position);
