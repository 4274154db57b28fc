// Saves the start-up inputs to the path given, answering Yes to the question,
// and prints every message shown: a separate process, so that a test can run
// it under strace with faults injected into its system calls.
#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "scripted_dialogs.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_probe PATH-WITHOUT-EXTENSION\n");
        return 2;
    }
    CalculatorState state;
    initCalculatorState(state);
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = QFile::decodeName(argv[1]);
    operatorAnswers.answerYes = true;
    saveParameters(state, operatorAnswers.dialogs());
    for (const ScriptedDialogs::Box& box : operatorAnswers.messages)
        std::fputs(box.text.c_str(), stdout);
    return 0;
}
