#include "platform/font_warm_up.h"

#ifdef TRANCHEX_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#endif

FontConfigWarmUp::FontConfigWarmUp()
{
#ifdef TRANCHEX_HAS_FONTCONFIG
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr)
        return;
    // Made here, before the thread exists: the "C" locale is glibc's own
    // static one, so nothing is shared with setlocale() later.
    const locale_t numbers = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (numbers == static_cast<locale_t>(nullptr))
        return;
    reader_ = std::thread([numbers] {
        uselocale(numbers);
        FcInit();
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(numbers);
    });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait()
{
    if (reader_.joinable())
        reader_.join();
}
