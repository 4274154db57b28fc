#pragma once

#include <thread>

// Reads the desktop's font configuration on a second thread while the
// application connects to the display. Qt reads it when the first text is
// laid out, the largest single step of the start-up, unless it is already
// there. Where fonts are not found through fontconfig, nothing happens.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Call before the first text is laid out: a second reading at the same
    // time would not wait for this one but do the whole work again.
    void wait();

private:
    std::thread reader_;
};
