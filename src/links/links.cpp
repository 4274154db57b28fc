#include "links/links.h"

#include "core/calculator_state.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

const char* const mailSubject = "Mail via VELTAR Tranchex";

} // namespace

QString infoFolderPath(const CalculatorState& state)
{
    QString path = QString::fromStdString(state.infoFolder);
    // The stored form begins with the old ".\" spelling of the working folder.
    if (path.startsWith(QLatin1String(".\\")))
        path.remove(0, 2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

std::string mailUri(const CalculatorState& state)
{
    return "mailto:" + state.emailAddress
           + "?Subject=" + QUrl::toPercentEncoding(QString::fromLatin1(mailSubject)).toStdString();
}

void openWebsite(const CalculatorState& state) { openWithDesktop(QString::fromStdString(state.websiteUrl)); }

void sendEmail(const CalculatorState& state) { openWithDesktop(QString::fromStdString(mailUri(state))); }

QString openInfoDocument(const CalculatorState& state, const Dialogs& dialogs)
{
    FileDialogRequest request;
    request.title = captionText(state) + ": Lade PDF-Datei / Load PDF-File";
    request.initialFolder = infoFolderPath(state);
    request.filterLabel = "Acrobat Reader PDF-File (*.pdf)";
    const QString chosenDocumentPath = dialogs.chooseOpenFile(request);
    if (!chosenDocumentPath.isEmpty())
        openWithDesktop(chosenDocumentPath);
    return chosenDocumentPath;
}

void openWithDesktop(const QString& target)
{
    // A chosen file goes to the desktop as a file URL, never as a command.
    const QUrl url = QDir::isAbsolutePath(target) ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
