// The whole load command on one file, answered without a window: what
// bench/reader-memory measures (peak memory and time of this process).
#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "platform/dialogs.h"

#include <QFile>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_probe FILE\n");
        return 2;
    }
    CalculatorState state;
    initCalculatorState(state);
    std::string shown;
    Dialogs dialogs;
    dialogs.chooseOpenFile = [argv](const FileDialogRequest&) { return QFile::decodeName(argv[1]); };
    dialogs.showMessage = [&shown](const std::string&, const std::string& text) { shown = text; };
    dialogs.chooseSaveFile = [](const FileDialogRequest&) { return QString(); };
    dialogs.askYesNo = [](const std::string&, const std::string&) { return false; };
    dialogs.runPrintDialog = [](QPrinter&) { return false; };
    if (!loadParameters(state, dialogs))
        return 1;
    std::printf("%s\n", shown.empty() ? "loaded" : shown.substr(0, shown.find('\r')).c_str());
    return 0;
}
