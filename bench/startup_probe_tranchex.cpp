// The calculator's own start-up, step for step as in src/main.cpp, up to the
// first paint of the shown window; then it shuts down as main does.
#include "startup_probe.h"

#include "core/calculator_state.h"
#include "platform/font_warm_up.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CalculatorState state;
    FontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    initCalculatorState(state);

    MainWindow main;
    const Pictures pictures = loadPictures();
    fontConfig.wait();
    buildMainWindow(main, state, pictures);
    const int status = startup_probe::runUntilPainted(main.window.get());

    main.window.reset();
    main.events.reset();
    return status;
}
