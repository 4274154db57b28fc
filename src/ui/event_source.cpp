/*
 * Queues control events and opened files and hands them out one at a time from Qt's loop. The
 * watch methods tag a widget with dynamic properties and install this object as its filter;
 * eventFilter reads the tags back and raises the matching events. schedule keeps at most one
 * handleWaiting call posted, which takes waiting events before files and runs the close handler
 * last. Nothing is taken until setHandlers has supplied an event handler.
 */
#include "ui/event_source.h"

#include <QEvent>
#include <QFocusEvent>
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
    // The id property is shared with watchFocus, so a widget watched for both needs the same id in
    // both calls; the later one wins.
    widget->setProperty(controlProperty, static_cast<int>(control));
    widget->setProperty(clickProperty, true);
    widget->installEventFilter(this);
}

void EventSource::watchClose(QWidget* window)
{
    window_ = window;
    window->installEventFilter(this);
}

void EventSource::raise(ControlId control, EventType type) { queue({control, type}, true); }

void EventSource::raiseRepeat(ControlId control, EventType type) { queue({control, type}, false); }

void EventSource::queue(const ControlEvent& event, bool merges)
{
    // Tested when the event is raised, not when it is handled: by then the ProgramWrite that
    // caused it may be gone.
    if (programWrites_ > 0)
        return;
    // Only the last waiting entry is compared, which keeps the order: change, change becomes one
    // event, but change, lostFocus, change stays three.
    if (merges && !queue_.empty() && queue_.back().merges && queue_.back().event == event)
        return;
    queue_.push_back({event, merges});
    schedule();
}

void EventSource::openFile(const QString& path)
{
    files_.push_back(path);
    schedule();
}

void EventSource::setFileHandler(std::function<void(const QString&)> onFile)
{
    onFile_ = std::move(onFile);
    if (pending())
        schedule();
}

void EventSource::setHandlers(Handler onEvent, std::function<void()> onClose)
{
    onEvent_ = std::move(onEvent);
    onClose_ = std::move(onClose);
    if (pending())
        schedule();
}

// One queued call takes everything waiting. While a handler runs (a modal
// dialog's loop processes Qt's events) none is posted: the running one takes
// what is raised meanwhile once the handler has returned.
void EventSource::schedule()
{
    if (scheduled_ || handling_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &EventSource::handleWaiting, Qt::QueuedConnection);
}

void EventSource::handleWaiting()
{
    // Cleared before the early return, so that setHandlers can post a new call for whatever is
    // still waiting.
    scheduled_ = false;
    if (!onEvent_)
        return;
    handling_ = true;
    // Files count only once onFile_ is set; until then they stay queued and do not keep the loop
    // running.
    while (!queue_.empty() || (onFile_ && !files_.empty())) {
        if (!queue_.empty()) {
            // Copied and removed before the call: the handler may raise events itself, and an
            // equal one must then be queued anew, not merged into the one being handled.
            const ControlEvent event = queue_.front().event;
            queue_.pop_front();
            if (observer_)
                observer_(event);
            onEvent_(event);
        } else {
            const QString path = files_.front();
            files_.pop_front();
            onFile_(path);
        }
    }
    handling_ = false;
    if (closeRequested_) {
        closeRequested_ = false;
        if (onClose_)
            onClose_();
    }
}

bool EventSource::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Close) {
        // The window stays; the loop ends and shuts down in order.
        event->ignore();
        closeRequested_ = true;
        schedule();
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
    // Focus changes and clicks are only observed; the widget still receives them.
    return false;
}
