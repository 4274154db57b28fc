#pragma once

#include <thread>

// Reads the desktop's font configuration on a thread of its own while the
// application connects to the display. Qt reads it when the first text is
// laid out, the largest single step of the start-up, unless it is already
// there. Where fonts are not found through fontconfig, nothing happens.
//
// Nothing the thread reads is written meanwhile: it reads numbers in a "C"
// locale of its own, never the process's locale that QApplication sets; and
// it is not started where Qt takes the launcher's startup notification out
// of the environment while connecting (fontconfig reads the environment
// without a lock).
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    bool started() const { return reader_.joinable(); }

    // Call before the first text is laid out: a second reading at the same
    // time would not wait for this one but do the whole work again.
    void wait();

private:
    std::thread reader_;
};
