#pragma once

// Held while the application connects to the display. Qt's platform plugins
// give up when they reach no display, and Qt then aborts (with a core dump
// where enabled); this says so in one line instead and exits with status 1.
// What Qt says meanwhile is held back and passed on once connected, or
// before Qt's own abort where it gives up for another reason.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The application is connected: Qt's messages go their own way again.
    void opened();
};
