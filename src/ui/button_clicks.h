#pragma once

#include "ui/controls.h"
#include "ui/event_source.h"

class QAbstractButton;

// What the button's clicks raise, as its clicks column says: nothing, a click
// event each, or also one at every repeat while it is held, as a spin
// field's arrow steps while held.
void raiseButtonClicks(QAbstractButton* button, Clicks clicks, EventSource& events, ControlId control);
