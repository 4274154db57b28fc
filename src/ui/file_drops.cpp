#include "ui/file_drops.h"

#include "platform/file_names.h"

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
    QString droppedFile(const QMimeData* data) const
    {
        if (!data || data->urls().size() != 1)
            return {};
        const QString path = localFileName(data->urls().constFirst());
        return path.endsWith(suffix_, Qt::CaseInsensitive) ? path : QString();
    }

    QString suffix_;
    std::function<void(const QString&)> onDrop_;
};

} // namespace

void acceptParameterFileDrops(QWidget* window, const QString& extension,
                              std::function<void(const QString& path)> onDrop)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->setAcceptDrops(false);
    window->setAcceptDrops(true);
    window->installEventFilter(new FileDrops(window, extension, std::move(onDrop)));
}
