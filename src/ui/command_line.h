#pragma once

#include <QString>
#include <QStringList>

struct MachineProfile;

// What the command line asks for. Read before the application connects to a
// display, so that --help and --version answer without one.
struct CommandLine {
    bool run = true; // false: exit at once with exitStatus
    int exitStatus = 0;
    QString file; // a parameter file to load once the window is up; may be empty
};

// arguments: the program's arguments, the program's name first. Prints the
// help, the version or the error itself (status 0, or 1 when standard output
// cannot be written; 2 for a usage error). A file: URL, as launchers hand
// files, names its local file. Qt's own options (-platform NAME, -style
// NAME, ...) are accepted and left for the application.
CommandLine readCommandLine(const QStringList& arguments, const MachineProfile& profile);

QStringList argumentsOf(int argc, char* argv[]);
