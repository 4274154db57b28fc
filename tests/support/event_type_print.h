#pragma once

#include "core/event_type.h"

#include <ostream>

// Failed assertions name the event ("lostFocus") instead of its value (14001).
// No default case: a new enumerator without a name here fails the build.
inline const char* eventTypeName(EventType type)
{
    switch (type) {
    case EventType::click:
        return "click";
    case EventType::up:
        return "up";
    case EventType::down:
        return "down";
    case EventType::change:
        return "change";
    case EventType::focus:
        return "focus";
    case EventType::lostFocus:
        return "lostFocus";
    }
    return nullptr;
}

// Found by GoogleTest through argument-dependent lookup. Every test file that
// compares events includes this, so all see the same printer.
inline void PrintTo(EventType type, std::ostream* os)
{
    if (const char* name = eventTypeName(type))
        *os << name;
    else
        *os << "EventType(" << static_cast<int>(type) << ")";
}
