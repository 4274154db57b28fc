#include "ui/window_placement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

QPoint centredFrameOrigin(const QWidget* window)
{
    const QSize screen = window->screen()->size();
    const QSize outer = window->frameGeometry().size();
    return {std::max(0, (screen.width() - outer.width()) / 2), std::max(0, (screen.height() - outer.height()) / 2)};
}

// Watches the window for its first seconds: once the frame's size is known
// and the window manager has placed the frame elsewhere, moves it to the
// centre. The frame can arrive without any move of the window, so it is
// also looked at on a timer. Gives up after a few seconds or corrections,
// so an operator who drags the window is never pulled back.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window)
    {
        started_.start();
        window->installEventFilter(this);
        timer_.callOnTimeout(this, [this] { check(); });
        timer_.start(100);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Move)
            check();
        return false;
    }

private:
    void check()
    {
        if (started_.elapsed() > watchMs || corrections_ >= maxCorrections) {
            timer_.stop();
            window_->removeEventFilter(this);
            return;
        }
        const bool frameKnown = window_->frameGeometry().size() != window_->size();
        const QPoint wanted = centredFrameOrigin(window_);
        if (frameKnown && window_->frameGeometry().topLeft() != wanted) {
            ++corrections_;
            window_->move(wanted);
        }
    }

    static constexpr qint64 watchMs = 3000;
    static constexpr int maxCorrections = 3;
    QWidget* window_;
    QElapsedTimer started_;
    QTimer timer_;
    int corrections_ = 0;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    if (window->screen() == nullptr || QGuiApplication::platformName() == QLatin1String("wayland"))
        return;
    window->move(centredFrameOrigin(window));
    new FrameCentring(window);
}
