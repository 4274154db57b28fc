/*
 * Lets a window take a single dropped parameter file and passes its path to a callback. FileDrops
 * filters the window's drag events, and droppedFile gives the verdict for enter, move and drop
 * alike, an empty path meaning refusal. It tests the name first and reads the file's start only
 * when the suffix does not match.
 */
#include "ui/file_drops.h"

#include "params/parameter_file.h"
#include "platform/file_names.h"
#include "platform/file_reading.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace {

class FileDrops : public QObject {
public:
    FileDrops(QWidget* window, const QString& extension, std::function<void(const QString&)> onDrop)
        : QObject(window), suffix_(QLatin1Char('.') + extension), onDrop_(std::move(onDrop))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (droppedFile(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty())
                return false;
            drop->acceptProposedAction();
            onDrop_(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    // A parameter file as the desktop types one: by its name or by how it
    // begins; the load's own checks decide the rest.
    QString droppedFile(const QMimeData* data)
    {
        // Several files dropped together are refused as a whole; the first is not picked out.
        if (!data || data->urls().size() != 1)
            return {};
        const QString path = localFileName(data->urls().constFirst());
        // With the extension "RZ10", "plan.rz10" passes here without being opened.
        if (path.isEmpty() || path.endsWith(suffix_, Qt::CaseInsensitive))
            return path;
        // Asked again at every move of the drag: read once a file.
        if (path != typedPath_) {
            // Only the latest path and its answer are kept; a different path replaces both.
            typedPath_ = path;
            typedByContent_ = beginsAsParameterFile(readFileStart(path, parameterFileMagicBytes));
        }
        return typedByContent_ ? path : QString();
    }

    QString suffix_;
    QString typedPath_;
    bool typedByContent_ = false;
    std::function<void(const QString&)> onDrop_;
};

} // namespace

void acceptParameterFileDrops(QWidget* window, const QString& extension,
                              std::function<void(const QString& path)> onDrop)
{
    // Finds only the fields that exist now, so the window must be fully built before this call.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->setAcceptDrops(false);
    window->setAcceptDrops(true);
    // The window is the filter's parent and deletes it.
    window->installEventFilter(new FileDrops(window, extension, std::move(onDrop)));
}
