#pragma once

#include "core/event_type.h"
#include "ui/controls.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <utility>

struct ControlEvent {
    ControlId control;
    EventType type;
    bool operator==(const ControlEvent& other) const { return control == other.control && type == other.type; }
};

// Turns Qt's notifications into the program's control events: queued in
// order, an event equal to the last one still waiting is dropped (a held
// button's repeats excepted), and notifications raised while the program
// itself writes a control are discarded. Qt's own loop hands the queue to the
// handler, one event at a time; a handler that opens a modal dialog holds the
// rest until it returns.
class EventSource : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const ControlEvent&)>;
    using QObject::QObject;

    // Widgets whose focus changes, clicks or window close matter.
    void watchFocus(QWidget* widget, ControlId control);
    void watchClicks(QWidget* widget, ControlId control);
    void watchClose(QWidget* window);

    // Events wait until there is a handler. The close request runs onClose
    // once every event raised before it has been handled.
    void setHandlers(Handler onEvent, std::function<void()> onClose);
    // Sees each event just before the handler takes it: a record of what
    // was dispatched, in order.
    void setObserver(Handler observer) { observer_ = std::move(observer); }

    void raise(ControlId control, EventType type);
    // A held button's repeat: each is a step of its own, so it is never
    // dropped, nor is an equal event raised after it.
    void raiseRepeat(ControlId control, EventType type);

    // A parameter file handed to the running program (dropped on the window,
    // or named on the command line): it waits like an event, after those
    // already waiting, for onFile.
    void openFile(const QString& path);
    void setFileHandler(std::function<void(const QString&)> onFile);

    bool pending() const { return !queue_.empty() || !files_.empty() || closeRequested_; }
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
    struct Waiting {
        ControlEvent event;
        bool merges;
    };

    void queue(const ControlEvent& event, bool merges);
    void schedule();
    void handleWaiting();

    std::deque<Waiting> queue_;
    Handler onEvent_;
    Handler observer_;
    std::function<void()> onClose_;
    std::deque<QString> files_;
    std::function<void(const QString&)> onFile_;
    bool closeRequested_ = false;
    bool scheduled_ = false;
    bool handling_ = false;
    int programWrites_ = 0;
    QWidget* window_ = nullptr;
};
