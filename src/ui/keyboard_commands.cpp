/*
 * Both routes end in the button's own clicked signal: an event filter catches Enter on a focused
 * button, and window shortcuts call click(). The buttons are looked up once, so the window's
 * controls must be built before addKeyboardCommands runs.
 */
#include "ui/keyboard_commands.h"

#include "ui/main_window.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

// Buttons outside a dialog are pressed by Space only; autoDefault, which
// would add Enter, is a dialog's feature.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that bit is masked off and the key passes,
        // while Ctrl+Enter goes on to the button unhandled. Repeats of a held key are not taken,
        // so it presses once.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->isEnabled())
            return false;
        button->animateClick();
        return true;
    }
};

} // namespace

void addKeyboardCommands(MainWindow& main)
{
    QWidget* window = main.window.get();
    auto* enter = new EnterPresses(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(enter);

    const struct {
        QKeySequence::StandardKey key;
        ControlId button;
    } shortcuts[] = {
        {QKeySequence::Save, ControlId::saveButton},
        {QKeySequence::Open, ControlId::loadButton},
        {QKeySequence::Print, ControlId::printButton},
    };
    for (const auto& s : shortcuts) {
        auto* button = controlAs<QPushButton>(main, s.button);
        // Every binding of the desktop's key, not only its first.
        auto* shortcut = new QShortcut(s.key, window);
        // click() does nothing on a disabled button, so the shortcut has no effect while its
        // button is off.
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}
