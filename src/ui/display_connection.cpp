#include "ui/display_connection.h"

#include "ui/standard_streams.h"

#include "core/messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    // Copied: only the text is sure to outlive the call.
    QByteArray file, function, category;
    int line;
    QString text;
};

struct Watch {
    std::mutex mutex;
    bool holding = false;
    QtMessageHandler next = nullptr;
    std::vector<HeldMessage> held;
    bool refused = false;
};
Watch watch;

// A context field that was empty stays empty: Qt's message pattern tells the
// default category by a null name.
const char* orNull(const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); }

void passOn(QtMessageHandler next, const std::vector<HeldMessage>& messages)
{
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        next(message.type, context, message.text);
    }
}

// What Qt 6's X11 and Wayland plugins say when no display answers at the
// name they were given, or none was given; each then gives up. Matched on
// the words, as Qt tells it no other way: should they change, the program
// aborts as before, and the end-to-end test says so.
bool saysNoDisplay(const QMessageLogContext& context, const QString& text)
{
    return (qstrcmp(context.category, "qt.qpa.xcb") == 0
            && text.startsWith(QLatin1String("could not connect to display")))
           || text.startsWith(QLatin1String("Failed to create wl_display"));
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(watch.mutex);
    if (!watch.holding) {
        const QtMessageHandler next = watch.next;
        lock.unlock();
        next(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        watch.refused = watch.refused || saysNoDisplay(context, text);
        watch.held.push_back({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    if (watch.refused) {
        printError(QString::fromUtf8(messageText(Message::noDisplay)));
        // Inside the application's constructor: nothing is there to end.
        std::_Exit(1);
    }
    // No plugin found at all, say: everything Qt said, then its abort.
    watch.holding = false;
    const std::vector<HeldMessage> held = std::move(watch.held);
    watch.held.clear();
    const QtMessageHandler next = watch.next;
    lock.unlock();
    passOn(next, held);
    next(type, context, text);
}

} // namespace

DisplayConnection::DisplayConnection()
{
    // Asked to abort at Qt's first warnings, which a held message would not
    // be seen to be: Qt's own way, unheld.
    if (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") || qEnvironmentVariableIsSet("QT_FATAL_CRITICALS"))
        return;
    const std::lock_guard lock(watch.mutex);
    watch.holding = true;
    watch.refused = false;
    watch.next = qInstallMessageHandler(holdBack);
}

DisplayConnection::~DisplayConnection() { opened(); }

void DisplayConnection::opened()
{
    std::unique_lock lock(watch.mutex);
    if (!watch.holding)
        return;
    watch.holding = false;
    const std::vector<HeldMessage> held = std::move(watch.held);
    watch.held.clear();
    const QtMessageHandler next = watch.next;
    lock.unlock();
    qInstallMessageHandler(next);
    // A plugin that reached no display before another one did still said so.
    passOn(next, held);
}
