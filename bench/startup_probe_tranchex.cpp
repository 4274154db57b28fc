// The calculator's own start-up, step for step as in src/main.cpp (the same
// assembly of the program), up to the first paint of the shown window; then
// it shuts down as main does.
#include "startup_probe.h"

#include "core/calculator_state.h"
#include "platform/font_warm_up.h"
#include "ui/program.h"
#include "ui/qt_dialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CalculatorState state;
    FontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    initCalculatorState(state);

    const Pictures pictures = loadPictures();
    fontConfig.wait();
    const Program program(state, pictures, qtDialogs, QString());
    return startup_probe::runUntilPainted(program.main.window.get());
}
