/*
 * Ties each button command to its function through lambdas that refer to the window and the state,
 * which must both outlive the returned Commands, and that hold their own copies of the dialogs.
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
    // Shared by load and loadFile. The controls are refreshed only when loadParameters() returns
    // true.
    const auto loadThrough = [&main, &state](const Dialogs& asking) {
        if (loadParameters(state, asking))
            showLoadedInputs(main, state);
    };
    commands.load = [loadThrough, dialogs] { loadThrough(dialogs); };
    // A file handed to the program stands for the one the dialog would choose.
    commands.loadFile = [loadThrough, dialogs](const QString& path) {
        // A copy, so the fixed answer serves this one load and the load button still asks.
        Dialogs chosen = dialogs;
        chosen.chooseOpenFile = [path](const FileDialogRequest&) { return path; };
        loadThrough(chosen);
    };
    commands.print = [&main, &state, dialogs] { printCutSheet(state, main.pictures.panel, dialogs); };
    commands.openWebsite = [&state] { openWebsite(state); };
    commands.sendEmail = [&state] { sendEmail(state); };
    commands.openInfoDocument = [&main, &state, dialogs] { openInfoDocument(state, main.infoFolder, dialogs); };
    return commands;
}
