#pragma once

#include <QObject>

// Refuses every typed character that is not a digit. Unlike a validator it
// judges the keystroke, not the whole text, so digits can still be typed
// into the padded text with its leading blanks, and pasting stays possible.
class DigitsOnly : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
