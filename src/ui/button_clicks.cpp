#include "ui/button_clicks.h"

#include <QAbstractButton>
#include <QStyle>

namespace {

void repeatWhileHeld(QAbstractButton* button, EventSource& events, ControlId control)
{
    // The spin arrows' pace, not Qt's shorter button default (300 ms, then
    // every 100): a slow tap would step twice.
    const QStyle* style = button->style();
    button->setAutoRepeatDelay(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, button));
    button->setAutoRepeatInterval(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, button));
    button->setAutoRepeat(true);
    // Qt clicks a held button while it is still down; the click of its
    // release comes once it is up.
    QObject::connect(button, &QAbstractButton::clicked, &events, [button, &events, control] {
        if (button->isDown())
            events.raiseRepeat(control, EventType::click);
        else
            events.raise(control, EventType::click);
    });
    // An animated click (the accessible press) or a lost focus lets the
    // button up without stopping Qt's repeat timer, which would then wake the
    // program at every interval for nothing.
    QObject::connect(button, &QAbstractButton::released, button, [button] {
        if (!button->isDown()) {
            button->setAutoRepeat(false);
            button->setAutoRepeat(true);
        }
    });
}

} // namespace

void raiseButtonClicks(QAbstractButton* button, Clicks clicks, EventSource& events, ControlId control)
{
    switch (clicks) {
    case Clicks::raised:
        QObject::connect(button, &QAbstractButton::clicked, &events,
                         [&events, control] { events.raise(control, EventType::click); });
        break;
    case Clicks::repeated:
        repeatWhileHeld(button, events, control);
        break;
    case Clicks::ignored:
        break;
    }
}
