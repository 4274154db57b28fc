#include "core/calculator_state.h"
#include "ui/commands.h"
#include "ui/dispatch.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CalculatorState state;
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.veltar.Tranchex"));
    initCalculatorState(state);

    MainWindow main;
    const Pictures pictures = loadPictures();
    buildMainWindow(main, state, pictures);
    const Commands commands = makeCommands(main, state, qtDialogs(main.window.get()));
    dispatchControlEvents(main, state, commands);
    const int status = QApplication::exec();

    // Window and controls go before the pictures and fonts they use.
    main.window.reset();
    main.events.reset();
    return status;
}
