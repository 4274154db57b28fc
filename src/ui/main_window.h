#pragma once

#include "ui/controls.h"
#include "ui/event_source.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

struct CalculatorState;

struct Pictures {
    QImage panel;
    QImage knifeDown;
    QImage knifeUp;
    QImage machine;
    QImage qr;
    // The same drawn at twice the pixels, shown on screens whose device pixel
    // ratio is above 1; null at ratio 1, where they are not even decoded.
    QImage panel2x{};
    QImage knifeDown2x{};
    QImage knifeUp2x{};
    QImage machine2x{};
    QImage qr2x{};
};

struct MainWindow {
    Pictures pictures; // the panel picture is printed on the cut sheet too
    std::unique_ptr<QWidget> window;
    std::array<QWidget*, controlCount> controls{};
    std::unique_ptr<EventSource> events;
};

// Decodes the embedded pictures; one that fails stays a null image. The 2x
// set only when the application's device pixel ratio is above 1.
Pictures loadPictures();

// The same for a given ratio, decoding each resource path with `decode`.
Pictures loadPictures(double devicePixelRatio, const std::function<QImage(const char*)>& decode);

// Builds the window with every control, checks the information folder, shows it.
void buildMainWindow(MainWindow& main, const CalculatorState& state, const Pictures& pictures);

// The two result texts; the capacity red while there is no belt speed.
void showResults(MainWindow& main, const CalculatorState& state);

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
