#include "core/calculator_state.h"
#include "platform/font_warm_up.h"
#include "ui/command_line.h"
#include "ui/display_connection.h"
#include "ui/fixed_size_windows.h"
#include "ui/program.h"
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

    const Pictures pictures = loadPictures();
    fontConfig.wait();
    // Made after the application and the fonts, so its window and controls
    // go before the pictures and fonts they use.
    Program program(state, pictures, qtDialogs, commandLine.file);
    return QApplication::exec();
}
