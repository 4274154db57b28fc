#include "ui/print_dialog.h"

#include "core/messages.h"
#include "platform/atomic_save.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>

namespace {

// Types and icons by name only: the platform's provider reads a file's content
// to find its type, and some files block on read (/proc/kmsg).
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

void readNamesOnly(QLineEdit* field)
{
    if (!field->completer())
        return;
    if (auto* model = qobject_cast<QFileSystemModel*>(field->completer()->model())) {
        // Outlives every model: the models read it from their own threads.
        static NameOnlyIconProvider provider;
        model->setIconProvider(&provider);
    }
}

} // namespace

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    fileField = findChild<QLineEdit*>(QStringLiteral("filename"));
    // Another Qt, another dialog: without the pieces it stays as Qt made it.
    if (!buttons || !fileField)
        return;
    readNamesOnly(fileField);
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::checkOutputFile);
}

void PrintDialog::runQtChecks()
{
    if (!QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection))
        accept();
}

void PrintDialog::checkOutputFile()
{
    // The field is enabled exactly while "Print to File" is chosen.
    if (!fileField->isEnabled()) {
        runQtChecks();
        return;
    }
    QString name = fileField->text();
    // Qt writes a relative name into the home folder: checked there too.
    if (!name.isEmpty() && QDir::isRelativePath(name)) {
        name = QDir::home().filePath(name);
        fileField->setText(name);
    }
    const ResolvedSaveTarget target = resolveSaveTarget(name);
    // Qt's check handles a plain missing file, a regular file and any folder
    // safely, with its own messages.
    const bool plain = !QFileInfo(name).isSymLink()
                       && (target.kind == SaveTarget::missing || target.kind == SaveTarget::regularFile);
    if (name.isEmpty() || plain || target.kind == SaveTarget::folder) {
        runQtChecks();
        return;
    }
    if (target.kind == SaveTarget::regularFile
        && QMessageBox::question(this, windowTitle(),
                                 QString::fromUtf8(messageText(Message::printFileExists)).arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // Qt checks only an enabled field; the rest of its checks still run.
    fileField->setEnabled(false);
    runQtChecks();
    fileField->setEnabled(true);
}
