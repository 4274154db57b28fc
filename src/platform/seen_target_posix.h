#pragma once

#include "platform/atomic_save.h"
#include "platform/file_handle.h"

#include <QByteArray>

#include <sys/stat.h>

// Where a decision found the file: the real folder, held open, and the name
// in it, past every link.
struct SeenTarget {
    FileHandle folder; // opened for lookups only; not valid where the folder could not be reached
    QByteArray name;
    struct stat file {}; // the file itself, where the decision saw a regular file
};
