#pragma once

// Kinds of control event; the values are those the rest of the program uses.
enum class EventType {
    click = 0,
    up = 4,
    down = 5,
    change = 768,
    focus = 14000,
    lostFocus = 14001,
};
