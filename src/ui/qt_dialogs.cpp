#include "ui/qt_dialogs.h"

#include "core/messages.h"
#include "ui/print_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>

#include <algorithm>

namespace {

// The longest path the dialogs hand on, in characters; a longer one counts as a failed dialog.
constexpr qsizetype maxPathLength = 259;

// Characters as the operator sees them: a pair of UTF-16 surrogates is one.
qsizetype characterCount(const QString& text)
{
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

// The folder a chosen path lies in, when it does not exist; "" otherwise.
QString missingFolder(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() ? QString() : QDir::toNativeSeparators(folder.filePath());
}

void warnMissingFolder(QWidget* dialog, const QString& folder)
{
    QMessageBox::warning(dialog, dialog->windowTitle(),
                         QString::fromUtf8(messageText(Message::folderNotFound)).arg(folder));
}

// Qt's own dialog in AnyFile mode hands on a typed path whose folder is
// missing; this one stays open and says so, as the platform dialogs do.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        const QString folder = files.isEmpty() ? QString() : missingFolder(files.constFirst());
        if (!folder.isEmpty()) {
            warnMissingFolder(this, folder);
            return;
        }
        QFileDialog::accept();
    }
};

// Message texts separate statement and consequence with "\r\r".
QString shownText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString chooseFile(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    FileDialog dialog(parent, QString::fromStdString(request.title),
                      request.initialFolder.isEmpty() ? QStringLiteral(".") : request.initialFolder);
    dialog.setAcceptMode(mode);
    // The file itself need not exist, only its folder; replacing is asked by the command.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilter(QString::fromStdString(request.filterLabel));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString path = dialog.selectedFiles().constFirst();
        // A desktop's native dialog closes without asking accept(): asked again.
        const QString folder = missingFolder(path);
        if (folder.isEmpty())
            return characterCount(path) > maxPathLength ? QString() : path;
        warnMissingFolder(&dialog, folder);
    }
}

bool runPrintDialog(QWidget* parent, QPrinter& printer)
{
    // Qt draws its own print dialog only where the platform has none. Without
    // a preset name its "Print to File (PDF)" choice, the only one on a
    // machine without printers, offers the home folder itself; the dialog
    // still starts from the default printer when there is one. Windows' own
    // dialog refuses to open for a printer set to a file, as if cancelled.
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    printer.setOutputFileName(QDir::home().filePath(printer.docName() + QStringLiteral(".pdf")));
#endif
    PrintDialog dialog(&printer, parent);
    // The dialog's page range; the command always sends exactly one page.
    dialog.setMinMax(1, 65535);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

Dialogs qtDialogs(QWidget* parent)
{
    Dialogs dialogs;
    dialogs.chooseSaveFile = [parent](const FileDialogRequest& request) {
        return chooseFile(parent, request, QFileDialog::AcceptSave);
    };
    dialogs.chooseOpenFile = [parent](const FileDialogRequest& request) {
        return chooseFile(parent, request, QFileDialog::AcceptOpen);
    };
    dialogs.showMessage = [parent](const std::string& title, const std::string& text) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), shownText(text), QMessageBox::Ok, parent);
        box.exec();
    };
    dialogs.askYesNo = [parent](const std::string& title, const std::string& text) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), shownText(text),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    };
    dialogs.runPrintDialog = [parent](QPrinter& printer) { return runPrintDialog(parent, printer); };
    return dialogs;
}
