/*
 * Holds floats and font sizes to fixed ranges, so that -5 as a side becomes 0.
 */
#include "ui/UINumbers.h"

#include <algorithm>
#include <cmath>

namespace QZRM {

namespace {

float clampTo(float value, float lowest, float highest)
{
    // Tested first, because comparisons with NaN are false and std::max and std::min would pass it
    // through.
    if (std::isnan(value))
    {
        return 0;
    }
    return std::min(std::max(value, lowest), highest);
}

} // namespace

float UINumbers::boundSide(float value)
{
    return clampTo(value, 0, kLargestSide);
}

float UINumbers::boundOffset(float value)
{
    return clampTo(value, -kLargestOffset, kLargestOffset);
}

float UINumbers::boundScale(float value)
{
    return clampTo(value, -kLargestScale, kLargestScale);
}

unsigned int UINumbers::boundFontSize(unsigned int size)
{
    return std::min(size, kLargestFontSize);
}

} // namespace QZRM
