#include "core/calculator_state.h"
#include "platform/font_warm_up.h"
#include "ui/command_line.h"
#include "ui/commands.h"
#include "ui/dispatch.h"
#include "ui/display_connection.h"
#include "ui/file_drops.h"
#include "ui/fixed_size_windows.h"
#include "ui/keyboard_commands.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CalculatorState state;
    initCalculatorState(state);
    // Before the application connects to a display, which --help needs none of.
    const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv), state);
    if (!commandLine.run)
        return commandLine.exitStatus;

    // Once the command line is read: its answers need no fonts.
    FontConfigWarmUp fontConfig;
    DisplayConnection display;
    QApplication application(argc, argv);
    display.opened();
    // Lets the desktop match the window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.veltar.Tranchex"));
    keepFixedSizeWindows(application);

    MainWindow main;
    const Pictures pictures = loadPictures();
    fontConfig.wait();
    buildMainWindow(main, state, pictures);
    const Commands commands = makeCommands(main, state, qtDialogs(main.window.get()));
    addKeyboardCommands(main);
    acceptParameterFileDrops(main.window.get(), QString::fromStdString(state.machineType),
                             [&main](const QString& path) { main.events->openFile(path); });
    dispatchControlEvents(main, state, commands);
    if (!commandLine.file.isEmpty())
        main.events->openFile(commandLine.file);
    const int status = QApplication::exec();

    // Window and controls go before the pictures and fonts they use.
    main.window.reset();
    main.events.reset();
    return status;
}
