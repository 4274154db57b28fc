#pragma once

#include <QStringList>

// Folders besides the working folder where a copy of the program keeps files
// for all its operators, in the order they are looked in: on Windows the
// program's own folder (a portable copy's) and <Public Documents>\Tranchex
// (an installed copy's, made by the installer); elsewhere the package's data
// folder, share/tranchex beside the program's bin (/usr/share/tranchex).
// Needs the application object.
QStringList sharedProgramFolders();
