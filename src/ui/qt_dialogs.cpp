#include "ui/qt_dialogs.h"

#include "platform/text_codec.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

// The longest path the dialogs hand on, in characters; a longer one counts as a failed dialog.
constexpr qsizetype maxPathLength = 259;

// Characters as the operator sees them: a pair of UTF-16 surrogates is one.
qsizetype characterCount(const QString& text)
{
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

// Qt's own dialog in AnyFile mode hands on a typed path whose folder is missing; this one stays open
// and says so, as the platform dialogs do.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo folder(QFileInfo(files.constFirst()).absolutePath());
            if (!folder.isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory "
                                                     "name was given.")
                                         .arg(QDir::toNativeSeparators(folder.filePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Message texts separate statement and consequence with "\r\r".
QString messageText(const std::string& text)
{
    QString shown = fromWindows1252(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string chooseFile(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    FileDialog dialog(parent, fromWindows1252(request.title),
                      request.initialFolder.empty() ? QStringLiteral(".")
                                                    : QString::fromLocal8Bit(request.initialFolder.c_str()));
    // A native dialog may close before accept() can refuse a missing folder.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(mode);
    // The file itself need not exist, only its folder; replacing is asked by the command.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilter(fromWindows1252(request.filterLabel));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    return characterCount(path) > maxPathLength ? std::string() : path.toLocal8Bit().toStdString();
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
        QMessageBox box(QMessageBox::NoIcon, fromWindows1252(title), messageText(text), QMessageBox::Ok, parent);
        box.exec();
    };
    dialogs.askYesNo = [parent](const std::string& title, const std::string& text) {
        QMessageBox box(QMessageBox::NoIcon, fromWindows1252(title), messageText(text),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    };
    return dialogs;
}
