/*
 * Keeps one real file on disk for a fuzz target, since the load under test reads from a path and
 * not from memory. The workspace is made on first use and shared by later inputs, which overwrite
 * the same file; the helpers then read it back, list its folder and compare its stamps. A step
 * that fails aborts through FUZZ_CHECK.
 */
#pragma once

// The file the fuzz input becomes, in a folder of its own, and what the
// checks read back of it.

#include "reader_model.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct Workspace {
    // Deleted with its contents when the static workspace is destroyed at normal exit; an abort
    // skips that, so the last file stays on disk.
    QTemporaryDir folder{QDir::tempPath() + "/tranchex-fuzz-XXXXXX"};
    std::string folderPath;
    std::string path;
    // Names the same file as path, which is its encoded form for the C calls.
    QString qtPath; // as the dialogs hand it on

    Workspace()
    {
        FUZZ_CHECK(folder.isValid());
        folderPath = QFile::encodeName(folder.path()).toStdString();
        qtPath = folder.filePath("Datei.RZ10");
        path = QFile::encodeName(qtPath).toStdString();
    }
};

inline Workspace& workspace()
{
    static Workspace instance;
    return instance;
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    // "wb" truncates, so a short input keeps no tail of a longer one before it, and line ends stay
    // as given.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    // Buffered bytes may reach the file only here, so closing can fail too.
    FUZZ_CHECK(std::fclose(file) == 0);
}

inline std::string readFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(file != nullptr);
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    // fread gives 0 at the end and on an error alike; ferror tells them apart.
    FUZZ_CHECK(std::ferror(file) == 0);
    std::fclose(file);
    return bytes;
}

// The names come in the order readdir gives them, unsorted.
inline std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    FUZZ_CHECK(dir != nullptr);
    while (const dirent* entry = readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

struct FileStamp {
    struct stat info {};
    explicit FileStamp(const std::string& path) { FUZZ_CHECK(::stat(path.c_str(), &info) == 0); }
    bool operator==(const FileStamp& other) const
    {
        // A replaced file shows in the inode, a rewrite with equal bytes in the modification time.
        // Reading changes neither.
        return info.st_ino == other.info.st_ino && info.st_size == other.info.st_size
               && info.st_mtim.tv_sec == other.info.st_mtim.tv_sec
               && info.st_mtim.tv_nsec == other.info.st_mtim.tv_nsec;
    }
};
