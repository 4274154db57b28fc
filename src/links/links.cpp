#include "links/links.h"

#include "core/calculator_state.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

const char* const mailSubject = "Mail via VELTAR Tranchex";

} // namespace

std::string infoFolderPath(const CalculatorState& state)
{
    std::string path = state.infoFolder;
    // The stored form begins with the old ".\" spelling of the working folder.
    if (path.rfind(".\\", 0) == 0)
        path.erase(0, 2);
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

std::string mailUri(const CalculatorState& state)
{
    return "mailto:" + state.emailAddress
           + "?Subject=" + QUrl::toPercentEncoding(QString::fromLatin1(mailSubject)).toStdString();
}

void openWebsite(const CalculatorState& state) { openWithDesktop(state.websiteUrl); }

void sendEmail(const CalculatorState& state) { openWithDesktop(mailUri(state)); }

std::string openInfoDocument(const CalculatorState& state, const Dialogs& dialogs)
{
    FileDialogRequest request;
    request.title = captionText(state) + ": Lade PDF-Datei / Load PDF-File";
    request.initialFolder = infoFolderPath(state);
    request.filterLabel = "Acrobat Reader PDF-File (*.pdf)";
    const std::string chosenDocumentPath = dialogs.chooseOpenFile(request);
    if (!chosenDocumentPath.empty())
        openWithDesktop(chosenDocumentPath);
    return chosenDocumentPath;
}

void openWithDesktop(const std::string& target)
{
    const QString text = QString::fromLocal8Bit(target.c_str());
    // A chosen file goes to the desktop as a file URL, never as a command.
    const QUrl url = QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
