#pragma once

class QWidget;

// Centres the window's outer frame, title bar included, on its screen; a
// frame wider or taller than the screen starts at its left or top edge, and
// the window's inside is never left of or above the screen. Call after
// show(). On X11 the window manager's frame arrives later than the window:
// the place is corrected once, when it is known, and never after. On Wayland
// the compositor places windows, so nothing is done there.
void centreOnScreen(QWidget* window);
