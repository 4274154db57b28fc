/*
 * Runs FcInit on its own thread from construction; the destructor joins it, because destroying a
 * std::thread that is still joinable terminates the program.
 */
#include "ui/font_warm_up.h"

#ifdef TRANCHEX_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigWarmUp::FontConfigWarmUp()
{
#ifdef TRANCHEX_HAS_FONTCONFIG
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait()
{
    if (reader_.joinable())
        reader_.join();
}
