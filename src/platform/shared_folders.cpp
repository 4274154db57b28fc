#include "platform/shared_folders.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_WIN
#include <shlobj.h>
// After shlobj.h, which brings the macros it uses.
#include <knownfolders.h>

namespace {

// Asked of the shell rather than read from %PUBLIC%: a program started by
// a service or a tool with a cleaned environment may lack the variable.
QString publicDocumentsFolder()
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_PublicDocuments, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

} // namespace

QStringList sharedProgramFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QString publicDocuments = publicDocumentsFolder();
    if (!publicDocuments.isEmpty())
        folders.append(publicDocuments + QStringLiteral("/Tranchex"));
    return folders;
}

#else

// The package's data folder, found from the program's own place, so that a
// copy installed under another prefix (/usr/local, a test's scratch prefix)
// finds its own.
QStringList sharedProgramFolders()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TRANCHEX_DATA_FROM_PROGRAM))};
}

#endif
