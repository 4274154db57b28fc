#pragma once

class QApplication;

// Keeps every window of fixed size at its size when it is maximised. Where
// Qt draws the title bar itself (Wayland without server-side decorations),
// the bar offers maximise even on such a window; a compositor that grants
// it wants the window to fill the screen and cuts off a client that keeps
// its size. Such a window grows for as long as the compositor calls it
// maximised, asks at once for its normal state, and then takes its own size
// again.
void keepFixedSizeWindows(QApplication& application);
