/*
 * Measures the contrast of two colours and shifts a colour until it stands out from its
 * surroundings. The overload for one background hands a list of one to the general one, which
 * sorts the backgrounds by luminance, picks black or white as its goal and returns the first tone
 * on the way that passes. Nothing is kept between calls.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    // Rounded to the nearest whole: from 200 to 0 at a share of 8/32 gives 150.
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor standingOut(const QColor& wanted, const QColor& background, double ratio)
{
    return standingOut(wanted, std::vector<QColor>{background}, ratio);
}

QColor standingOut(const QColor& wanted, std::vector<QColor> backgrounds, double ratio)
{
    if (backgrounds.empty())
        return wanted;
    // Brightest first: the one in the middle decides which way to go.
    std::sort(backgrounds.begin(), backgrounds.end(),
              [](const QColor& a, const QColor& b) { return luminance(a) > luminance(b); });
    // For an even count this is the darker of the two central ones: index 2 of 4.
    const QColor& middle = backgrounds[backgrounds.size() / 2];
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor extreme = contrastRatio(black, middle) >= contrastRatio(white, middle) ? black : white;
    // Nineteen of twenty: a few pixels of a picture's detail may stay close.
    const std::size_t wantedCount = backgrounds.size() - backgrounds.size() / 20;
    constexpr int steps = 32;
    // Step 0 is the wanted colour itself, so one that already stands out comes back unchanged.
    for (int step = 0; step < steps; ++step) {
        const QColor tone = mixed(wanted, extreme, static_cast<double>(step) / steps);
        const auto standing = std::count_if(backgrounds.begin(), backgrounds.end(),
                                            [&](const QColor& b) { return contrastRatio(tone, b) >= ratio; });
        // Of 40 backgrounds 38 must pass; below 20 the division gives 0 and all must.
        if (static_cast<std::size_t>(standing) >= wantedCount)
            return tone;
    }
    // Given back even where it misses the ratio itself.
    return extreme;
}
