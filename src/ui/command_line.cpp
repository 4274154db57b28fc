#include "ui/command_line.h"

#include "core/calculator_state.h"
#include "core/messages.h"
#include "platform/file_names.h"
#include "ui/standard_streams.h"

#include <QCommandLineParser>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The options Qt 6.4 takes from every program's command line (the names its
// Core, Gui, Widgets and xcb libraries look for): those with a value, then
// the switches. Hidden, but known, so that they are not refused as unknown.
// Qt names them only to an application object, which connects to a display,
// and --help must answer without one. A test takes every option that Qt's
// own --help-all lists, so an option a newer Qt adds fails there first.
const char* const qtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "session",
                                      "style",
                                      "stylesheet",
                                      "qmljsdebugger",
                                      "display",
                                      "name",
                                      "visual",
                                      "geometry",
                                      "title",
                                      "icon"};
const char* const qtSwitches[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "qdevel", "qdebug"};

const QString program = QString::fromLatin1(programCommand);

// The help or the version on standard output. A write that fails (a full
// disk, a closed pipe) is said on standard error, with exit status 1, so a
// script does not take an empty answer for one.
CommandLine answer(const QString& text)
{
    if (printText(stdout, text))
        return {false, 0, {}};
    const int error = errno;
    printError(
        QString::fromUtf8(messageText(Message::cannotWriteOutput)).arg(QString::fromLocal8Bit(std::strerror(error))));
    return {false, 1, {}};
}

// Said on standard error with the way to the help; exit status 2.
CommandLine usageError(const QString& text)
{
    printError(text + QLatin1Char('\n') + QString::fromUtf8(messageText(Message::tryHelp)).arg(program));
    return {false, 2, {}};
}

} // namespace

// Windows hands the program its command line in UTF-16, and argv only in
// the code page, which cannot spell most names (Cyrillic, Polish, ...).
#ifdef Q_OS_WIN
QStringList argumentsOf(int, char*[])
{
    QStringList arguments;
    int count = 0;
    if (wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(words[i]);
        LocalFree(words);
    }
    return arguments;
}
#else
// A name's bytes are kept even where they are not UTF-8, to be opened as given.
QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromBytes(argv[i]);
    return arguments;
}
#endif

CommandLine readCommandLine(const QStringList& arguments, const MachineProfile& profile)
{
    QCommandLineParser parser;
    // Qt's options are written with one dash: "-platform" is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Setup calculator for the VELTAR RZ10 belt slicing machine: belt speed and capacity "
                       "from slice thickness, blades, knife speed and product on the belt."));
    // Our own help and version options: Qt's would also offer --help-all,
    // whose list of Qt's options needs an application object.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A parameter file (.RZ10) to load, as \"Laden / Load\" does."),
                                 QStringLiteral("[file]"));
    for (const char* name : qtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        return answer(parser.helpText().replace(QStringLiteral("<executable_name>"), program));
    }
    if (parser.isSet(version))
        return answer(QString::fromStdString(profile.programName + " " + profile.programVersion) + QLatin1Char('\n'));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QString::fromUtf8(messageText(Message::tooManyFiles)).arg(files.size()));
    if (!files.isEmpty())
        result.file = files.constFirst();
    // Launchers that pass URIs hand a file as a file: URL.
    if (result.file.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        result.file = localFileName(QUrl(result.file));
        if (result.file.isEmpty())
            return usageError(QString::fromUtf8(messageText(Message::notALocalFile)).arg(files.constFirst()));
    }
    return result;
}
