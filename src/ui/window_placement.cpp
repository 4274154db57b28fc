#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Centres the outer frame, or puts it at the screen's left or top edge where
// it is wider or taller than the screen.
void placeOnScreen(QWidget* window)
{
    const QSize screen = window->screen()->size();
    const QRect inside = window->geometry();
    const QRect frame = window->frameGeometry();
    const QRect outer = frame.united(inside);
    const QPoint origin((screen.width() - std::min(screen.width(), outer.width())) / 2,
                        (screen.height() - std::min(screen.height(), outer.height())) / 2);
    if (outer == frame) {
        window->windowHandle()->setFramePosition(origin);
        return;
    }
    // Qt's frame on Windows leaves out the borders Windows 10 draws
    // invisibly; where there are none (under wine) that frame lies within
    // the window, and placing it would put the inside off the screen. The
    // inside is placed instead, at whole points: whole device pixels at any
    // ratio, where the frame's rounded margins in points are not.
    window->windowHandle()->setPosition(origin + inside.topLeft() - outer.topLeft());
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
                    placeOnScreen(window_);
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
    placeOnScreen(window);
    new FrameCentring(window);
}
