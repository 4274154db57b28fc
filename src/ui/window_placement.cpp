#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>

namespace {

// The native window's margins and geometry are in device pixels; Qt's own in
// points are rounded from them, and at ratios such as 1.5 and 2 centring in
// points puts the window a device pixel or two off the centre.
QMargins frameMargins(QWidget* window) { return window->windowHandle()->handle()->frameMargins(); }

// Centres the outer frame, or puts it at the screen's left or top edge where
// it is wider or taller than the screen: on the screen's device pixels.
void placeOnScreen(QWidget* window)
{
    QPlatformWindow* native = window->windowHandle()->handle();
    const QRect screen = window->screen()->handle()->geometry();
    const QRect inside = native->geometry();
    // Qt's frame on Windows leaves out the borders Windows 10 draws
    // invisibly; where there are none (under wine) that frame lies within
    // the window, and the window itself is the outer edge.
    const QRect outer = inside.marginsAdded(native->frameMargins()).united(inside);
    const QPoint origin(screen.x() + (screen.width() - std::min(screen.width(), outer.width())) / 2,
                        screen.y() + (screen.height() - std::min(screen.height(), outer.height())) / 2);
    // The inside is placed, not the frame: a place in points reaches only
    // every second device pixel at ratio 2. Asked of the native window, since
    // Qt drops a place it believes the window has already, and that belief
    // can lag behind the window manager. Marked as placed by the program:
    // of a window whose place Qt was never told, its xcb plugin sends only
    // the size, leaving the place to the window manager (openbox puts a
    // window that does not fit at the corner) or, without one, at 0,0.
    QWindowPrivate::get(window->windowHandle())->positionAutomatic = false;
    native->setGeometry(QRect(origin + inside.topLeft() - outer.topLeft(), inside.size()));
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
        if (placed && !frameMargins(window_).isNull()) {
            watched->removeEventFilter(this);
            // Queued: a move made while Qt takes in this change is lost.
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
