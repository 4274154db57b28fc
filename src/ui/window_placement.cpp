#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QPoint centredFrameOrigin(const QWidget* window)
{
    const QSize screen = window->screen()->size();
    const QSize outer = window->frameGeometry().size();
    return {std::max(0, (screen.width() - outer.width()) / 2), std::max(0, (screen.height() - outer.height()) / 2)};
}

// The window manager frames the window after show(), and may leave the
// window where it was or move it. Qt knows the frame once the window is
// exposed or moved inside it: then the place is computed once more and
// watching ends, so a window the operator moves is never pulled back.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool placed = type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize;
        if (placed && window_->frameGeometry().size() != window_->size()) {
            watched->removeEventFilter(this);
            // Queued: a move made while Qt takes in this change is lost. Asked
            // of the native window, since QWidget::move drops a place Qt
            // believes the window has already, and that belief can lag
            // behind the window manager.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window_->windowHandle()->setFramePosition(centredFrameOrigin(window_));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    if (window->screen() == nullptr || QGuiApplication::platformName() == QLatin1String("wayland"))
        return;
    window->move(centredFrameOrigin(window));
    new FrameCentring(window);
}
