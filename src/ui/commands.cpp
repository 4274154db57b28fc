/*
 * Binds the window's commands to the one calculator state as callables. They hold the window and
 * the state by reference, so both must outlive them, while each that asks the operator keeps its
 * own copy of the dialogs.
 */
#include "ui/commands.h"

#include "links/links.h"
#include "params/parameter_commands.h"
#include "print/print_command.h"
#include "ui/main_window.h"

Commands makeCommands(MainWindow& main, CalculatorState& state, const Dialogs& dialogs)
{
    Commands commands;
    commands.save = [&state, dialogs] { saveParameters(state, dialogs); };
    commands.load = [&main, &state, dialogs] {
        // The inputs are shown anew only when the load returns true.
        if (loadParameters(state, dialogs))
            showLoadedInputs(main, state);
    };
    commands.loadFile = [&main, &state, dialogs](const QString& path) {
        if (loadParameterFile(state, path, dialogs))
            showLoadedInputs(main, state);
    };
    // The panel picture is read at each call, not when the command is made.
    commands.print = [&main, &state, dialogs] { printCutSheet(state, main.pictures.panel, dialogs); };
    commands.openWebsite = [&state] { openWebsite(state); };
    commands.sendEmail = [&state] { sendEmail(state); };
    commands.openInfoDocument = [&main, &state, dialogs] { openInfoDocument(state, main.infoFolder, dialogs); };
    return commands;
}
