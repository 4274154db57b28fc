#pragma once

#include "ui/controls.h"

class EventSource;
class QLineEdit;

// Makes the field read-only or open to digits, as the row's entry says.
void setEntry(QLineEdit* field, Entry entry, EventSource& events, ControlId id);
