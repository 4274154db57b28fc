/*
 * Builds the window first, since the commands, keys, file drops and event dispatch all attach to
 * it, and opens a command-line file only once everything is connected.
 */
#include "ui/program.h"

#include "core/calculator_state.h"
#include "links/links.h"
#include "ui/commands.h"
#include "ui/file_drops.h"
#include "ui/keyboard_commands.h"

Program::Program(CalculatorState& state, const Pictures& pictures,
                 const std::function<Dialogs(QWidget* window)>& dialogsFor, const QString& commandLineFile)
{
    buildMainWindow(main, state, pictures, findInfoFolder(state));
    commands = makeCommands(main, state, dialogsFor(main.window.get()));
    addKeyboardCommands(main);
    // The handler keeps this, which stays valid because a Program can be neither copied nor moved.
    acceptParameterFileDrops(main.window.get(), QString::fromStdString(state.machineType),
                             [this](const QString& path) { main.events->openFile(path); });
    dispatchControlEvents(main, state, commands);
    if (!commandLineFile.isEmpty())
        main.events->openFile(commandLineFile);
}

Program::~Program()
{
    main.window.reset();
    main.events.reset();
}
