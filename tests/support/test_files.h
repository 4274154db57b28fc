/*
 * Reads, writes and lists files for the tests, reporting a failure through the returned value so
 * that the caller's own comparison or assertion exposes it.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

inline std::string readBytes(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened distinct from an empty one, which reads as "".
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

inline bool writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Every regular file below the folder (hidden ones too), relative, in UTF-8, sorted.
inline std::vector<std::string> filesUnder(const QString& folder)
{
    std::vector<std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(QDir(folder).relativeFilePath(it.next()).toStdString());
    // QDirIterator promises no order, so sorting makes the lists comparable.
    std::sort(files.begin(), files.end());
    return files;
}
