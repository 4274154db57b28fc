#pragma once

// Every limit test looks at the lower limit first, so where a loaded or
// stepped value meets crossed limits the upper one wins, as it always has.
template <typename T>
constexpr T clampLowerFirst(T value, T lower, T upper)
{
    if (value < lower)
        value = lower;
    if (value > upper)
        value = upper;
    return value;
}
