// Saves the start-up inputs to the path given, answering Yes to the question,
// and prints every message shown: a separate process, so that a test can run
// it under strace with faults injected into its system calls, or as another
// user.
//   save_probe [--wait] [--print] PATH
// --print saves the cut sheet by Print to File at PATH (the whole name)
// instead of a parameter file. --wait prints "ready" once everything before
// the save has been done and waits for SIGUSR1, so that a tracer attached
// meanwhile sees the save's system calls and nothing else.
#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "print/print_command.h"
#include "scripted_dialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Print to File at path, with the start-up inputs.
void printToFile(const CalculatorState& state, ScriptedDialogs& operatorAnswers, const QString& path)
{
    Dialogs dialogs = operatorAnswers.dialogs();
    dialogs.runPrintDialog = [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    QImage panel(64, 32, QImage::Format_RGB32);
    panel.fill(Qt::gray);
    printCutSheet(state, panel, dialogs, [] { return DateValue{0}; });
}

} // namespace

int main(int argc, char** argv)
{
    bool wait = false;
    bool print = false;
    int at = 1;
    for (; at < argc - 1; ++at) {
        if (std::strcmp(argv[at], "--wait") == 0)
            wait = true;
        else if (std::strcmp(argv[at], "--print") == 0)
            print = true;
        else
            break;
    }
    if (at != argc - 1) {
        std::fprintf(stderr, "usage: save_probe [--wait] [--print] PATH\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[at]);
    CalculatorState state;
    initCalculatorState(state);
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = path;
    operatorAnswers.answerYes = true;

    std::unique_ptr<QGuiApplication> application;
    if (print) {
        application = std::make_unique<QGuiApplication>(argc, argv);
        // Fonts and the PDF writer load on first use: once here, not in the save.
        ScriptedDialogs warmUp;
        printToFile(state, warmUp, QStringLiteral("/dev/null"));
    }
    if (wait) {
        // Waited for by a signal, in a call the save never makes, so that
        // whether the tracer attached before or during the wait changes no
        // count of the save's own calls.
        sigset_t go;
        sigemptyset(&go);
        sigaddset(&go, SIGUSR1);
        sigprocmask(SIG_BLOCK, &go, nullptr);
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        int got = 0;
        // A tracer attaching interrupts the wait.
        while ((got = sigwaitinfo(&go, nullptr)) < 0 && errno == EINTR) {
        }
        if (got != SIGUSR1)
            return 2;
    }
    if (print)
        printToFile(state, operatorAnswers, path);
    else
        saveParameters(state, operatorAnswers.dialogs());
    for (const ScriptedDialogs::Box& box : operatorAnswers.messages)
        std::fputs(box.text.c_str(), stdout);
    return 0;
}
