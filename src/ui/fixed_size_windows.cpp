#include "ui/fixed_size_windows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
// The size a window had when its maximising began, and whether the
// platform has since called it maximised; set only meanwhile.
const char* const keptSizeProperty = "tranchexKeptSize";
const char* const grantedProperty = "tranchexMaximiseGranted";
const char* const watchedProperty = "tranchexWatchedForMaximise";

class FixedSizeKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            watch(static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::WindowStateChange && event->spontaneous() && watched->isWindowType())
            compositorChangedState(static_cast<QWindow*>(watched));
        return false;
    }

private:
    void watch(QWidget* widget)
    {
        QWindow* window = widget->windowHandle();
        if (!widget->isWindow() || window == nullptr || window->property(watchedProperty).toBool())
            return;
        window->setProperty(watchedProperty, true);
        // Qt sends the request before this signal returns; the compositor's
        // answer, which Qt obeys within the size limits, comes later, so the
        // limit has to go now.
        QPointer<QWidget> guarded(widget);
        connect(window, &QWindow::windowStateChanged, this, [guarded](Qt::WindowState state) {
            if (guarded.isNull() || !(state & enlarged) || guarded->property(keptSizeProperty).isValid()
                || guarded->minimumSize() != guarded->maximumSize())
                return;
            guarded->setProperty(keptSizeProperty, guarded->size());
            guarded->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        });
    }

    static QWidget* widgetOf(const QWindow* window)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window)
                return widget;
        }
        return nullptr;
    }

    static void compositorChangedState(QWindow* window)
    {
        QWidget* widget = widgetOf(window);
        if (widget == nullptr || !widget->property(keptSizeProperty).isValid())
            return;
        if (window->windowStates() & enlarged) {
            widget->setProperty(grantedProperty, true);
            // Queued: while Qt delivers this it has not yet recorded the
            // compositor's state, and a request for the normal state made
            // now would look like no change and never be sent.
            QMetaObject::invokeMethod(
                widget, [widget] { widget->setWindowState(widget->windowState() & ~enlarged); }, Qt::QueuedConnection);
            return;
        }
        // A state that comes before the grant (the click's activation) does
        // not end it. Only once the compositor calls the window normal again
        // may its size differ from the screen's.
        if (!widget->property(grantedProperty).toBool())
            return;
        widget->setProperty(grantedProperty, QVariant());
        const QSize kept = widget->property(keptSizeProperty).toSize();
        widget->setProperty(keptSizeProperty, QVariant());
        widget->setFixedSize(kept);
    }
};

} // namespace

void keepFixedSizeWindows(QApplication& application)
{
    application.installEventFilter(new FixedSizeKeeper(&application));
}
