/*
 * Filters the watched object's key presses: the first character outside 0 to 9 makes it return
 * true, which stops the key before the field sees it.
 */
#include "ui/digits_only.h"

#include <QKeyEvent>

bool DigitsOnly::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control characters (Backspace, shortcuts such as Ctrl+V) pass.
        const bool typesCharacters = !text.isEmpty() && text.at(0).isPrint();
        if (typesCharacters) {
            for (const QChar c : text) {
                // A plain range test, because QChar::isDigit would also accept the digits of other
                // scripts.
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
