#include "ui/event_source.h"

#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace {

const char* const controlProperty = "tranchexControl";
const char* const focusProperty = "tranchexFocus";
const char* const clickProperty = "tranchexClicks";

} // namespace

void EventSource::watchFocus(QWidget* widget, ControlId control)
{
    widget->setProperty(controlProperty, static_cast<int>(control));
    widget->setProperty(focusProperty, true);
    widget->installEventFilter(this);
}

void EventSource::watchClicks(QWidget* widget, ControlId control)
{
    widget->setProperty(controlProperty, static_cast<int>(control));
    widget->setProperty(clickProperty, true);
    widget->installEventFilter(this);
}

void EventSource::watchClose(QWidget* window)
{
    window_ = window;
    window->installEventFilter(this);
}

void EventSource::raise(ControlId control, EventType type)
{
    if (programWrites_ > 0)
        return;
    const ControlEvent event{control, type};
    if (!queue_.empty() && queue_.back() == event)
        return;
    queue_.push_back(event);
    if (waiting_ != nullptr)
        waiting_->quit();
}

bool EventSource::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close) {
        // The window stays; the loop ends and shuts down in order.
        event->ignore();
        closeRequested_ = true;
        if (waiting_ != nullptr)
            waiting_->quit();
        return true;
    }
    const QVariant control = watched->property(controlProperty);
    if (!control.isValid())
        return false;
    const auto id = static_cast<ControlId>(control.toInt());
    switch (event->type()) {
    // A context menu takes the focus and gives it back: the operator has not
    // left the field, so an unfinished number must not be rewritten.
    case QEvent::FocusIn:
        if (watched->property(focusProperty).toBool()
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            raise(id, EventType::focus);
        break;
    case QEvent::FocusOut:
        if (watched->property(focusProperty).toBool()
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            raise(id, EventType::lostFocus);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->property(clickProperty).toBool())
            raise(id, EventType::click);
        break;
    default:
        break;
    }
    return false;
}

WaitResult EventSource::wait(int timeoutMs)
{
    if (queue_.empty() && !closeRequested_) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }
    if (!queue_.empty()) {
        const ControlEvent event = queue_.front();
        queue_.pop_front();
        return {WaitOutcome::controlEvent, event};
    }
    if (closeRequested_) {
        closeRequested_ = false;
        return {WaitOutcome::closeRequest, {}};
    }
    return {WaitOutcome::nothing, {}};
}
