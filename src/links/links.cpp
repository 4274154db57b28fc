#include "links/links.h"

#include "core/calculator_state.h"
#include "platform/shared_folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <filesystem>
#include <system_error>

// After the standard headers, whose std::min and std::max its macros would break.
#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

const char* const mailSubject = "Mail via VELTAR Tranchex";

// The document's viewer starts in the document's own folder. Windows is
// told so (Qt's openUrl leaves the viewer in this program's working folder);
// elsewhere the desktop's opener (xdg-open, the portal) chooses.
void openDocument(const QString& path)
{
#ifdef Q_OS_WIN
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdWString();
    ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
#else
    openWithDesktop(path);
#endif
}

} // namespace

QString infoFolderPath(const LinkSettings& links)
{
    QString path = QString::fromStdString(links.infoFolder);
    // The stored form begins with the old ".\" spelling of the working folder.
    if (path.startsWith(QLatin1String(".\\")))
        path.remove(0, 2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QStringList infoFolderCandidates(const LinkSettings& links, const QStringList& sharedFolders)
{
    // The working folder's stays relative, as it always was: the portable
    // copy relies on it, and no dialog changes the working folder.
    const QString folder = infoFolderPath(links);
    QStringList candidates{folder};
    for (const QString& shared : sharedFolders)
        candidates.append(shared + QLatin1Char('/') + folder);
    return candidates;
}

QString firstListableFolder(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        // Starting the listing is the test itself: Qt's readable flag says
        // yes on Windows without asking the folder's access rights.
        std::error_code error;
        const std::filesystem::directory_iterator listing(std::filesystem::u8path(candidate.toStdString()), error);
        if (!error)
            return candidate;
    }
    return {};
}

QString findInfoFolder(const LinkSettings& links)
{
    return firstListableFolder(infoFolderCandidates(links, sharedProgramFolders()));
}

std::string mailUri(const LinkSettings& links)
{
    return "mailto:" + links.emailAddress
           + "?Subject=" + QUrl::toPercentEncoding(QString::fromLatin1(mailSubject)).toStdString();
}

void openWebsite(const LinkSettings& links) { openWithDesktop(QString::fromStdString(links.websiteUrl)); }

void sendEmail(const LinkSettings& links) { openWithDesktop(QString::fromStdString(mailUri(links))); }

QString openInfoDocument(const MachineProfile& profile, const QString& infoFolder, const Dialogs& dialogs)
{
    FileDialogRequest request;
    request.title = captionText(profile) + ": Lade PDF-Datei / Load PDF-File";
    request.initialFolder = infoFolder;
    request.filterLabel = "Acrobat Reader PDF-File (*.pdf)";
    const QString chosenDocumentPath = dialogs.chooseOpenFile(request);
    if (!chosenDocumentPath.isEmpty())
        openDocument(chosenDocumentPath);
    return chosenDocumentPath;
}

void openWithDesktop(const QString& target)
{
    // A chosen file goes to the desktop as a file URL, never as a command.
    const QUrl url = QDir::isAbsolutePath(target) ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
