#pragma once

// Shared ending of the two start-up probes, so both stop at the same point:
// the first complete paint of the shown window.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace startup_probe {

// Leaves the event loop once the window has been exposed and painted. The
// exit is posted, so it runs after the whole paint pass (children included)
// has been flushed to the screen. exit() rather than quit(): quit() first
// asks every window to close, and the calculator's window refuses that.
class PaintedExit : public QObject {
public:
    explicit PaintedExit(QWidget* window) : window_(window) { window_->installEventFilter(this); }

    bool painted() const { return painted_; }
    bool exposed() const { return exposed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && watched == window_ && event->type() == QEvent::Paint) {
            painted_ = true;
            exposed_ = window_->windowHandle() != nullptr && window_->windowHandle()->isExposed();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
    bool exposed_ = false;
};

// Runs Qt's events until the window is painted. Gives up after ten seconds
// (exit status 1) so a window that never appears fails the measurement
// instead of hanging it.
inline int runUntilPainted(QWidget* window)
{
    PaintedExit watcher(window);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QApplication::exec();
    if (!watcher.painted() || !watcher.exposed()) {
        std::fprintf(stderr, "window was not exposed and painted\n");
        return 1;
    }
    return 0;
}

} // namespace startup_probe
