#pragma once

class QWidget;

// Centres the window's outer frame, title bar included, on its screen; a
// window larger than the screen starts at its top left corner. Call after
// show(). On X11 the window manager's frame arrives later than the window:
// the place is corrected once, when it is known, and never after. On Wayland
// the compositor places windows, so nothing is done there.
void centreOnScreen(QWidget* window);
