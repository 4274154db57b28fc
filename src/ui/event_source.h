#pragma once

#include "core/event_type.h"
#include "ui/controls.h"

#include <QObject>

#include <deque>

class QEventLoop;

struct ControlEvent {
    ControlId control;
    EventType type;
    bool operator==(const ControlEvent& other) const { return control == other.control && type == other.type; }
};

enum class WaitOutcome { controlEvent, closeRequest, nothing };

struct WaitResult {
    WaitOutcome outcome;
    ControlEvent event; // valid for controlEvent only
};

// Turns Qt's notifications into the program's control events: queued in
// order, an event equal to the last one still waiting is dropped, and
// notifications raised while the program itself writes a control are
// discarded.
class EventSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Widgets whose focus changes, clicks or window close matter.
    void watchFocus(QWidget* widget, ControlId control);
    void watchClicks(QWidget* widget, ControlId control);
    void watchClose(QWidget* window);

    void raise(ControlId control, EventType type);

    // Waits at most timeoutMs for an event, processing Qt's events meanwhile.
    WaitResult wait(int timeoutMs);

    bool pending() const { return !queue_.empty() || closeRequested_; }
    bool programIsWriting() const { return programWrites_ > 0; }

    // While one of these lives, the program's own writes raise no event.
    class ProgramWrite {
    public:
        explicit ProgramWrite(EventSource& source) : source_(source) { ++source_.programWrites_; }
        ~ProgramWrite() { --source_.programWrites_; }
        ProgramWrite(const ProgramWrite&) = delete;
        ProgramWrite& operator=(const ProgramWrite&) = delete;

    private:
        EventSource& source_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::deque<ControlEvent> queue_;
    bool closeRequested_ = false;
    int programWrites_ = 0;
    QEventLoop* waiting_ = nullptr;
    QWidget* window_ = nullptr;
};
