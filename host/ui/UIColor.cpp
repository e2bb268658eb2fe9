/*
 * Builds colours from several component forms, all passing through one clamp to 0..1, and formats
 * them for dumps.
 */
#include "host/ui/UIColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

// Out-of-range input is clamped, not rejected: 1.5 becomes 1 and -0.2 becomes 0.
float unit(double value)
{
    return (float)std::min(1.0, std::max(0.0, value));
}

} // namespace

UIColor UIColor::colorWithRed(double red, double green, double blue, double alpha)
{
    UIColor color;
    color.red = unit(red);
    color.green = unit(green);
    color.blue = unit(blue);
    color.alpha = unit(alpha);
    return color;
}

UIColor UIColor::colorWithWhite(double white, double alpha)
{
    return colorWithRed(white, white, white, alpha);
}

UIColor UIColor::rgb(int red, int green, int blue, double alpha)
{
    return colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

UIColor UIColor::colorWithAlphaComponent(double value) const
{
    UIColor color = *this;
    color.alpha = unit(value);
    return color;
}

UIColor UIColor::fadedBy(double opacity) const
{
    UIColor color = *this;
    // Opacity multiplies the existing alpha, so 0.5 faded by 0.5 gives 0.25.
    color.alpha = unit(alpha * opacity);
    return color;
}

std::string UIColor::description() const
{
    if (isClear())
    {
        return "clear";
    }
    char text[64];
    // Rounding brings back the 0-255 value given to rgb; plain truncation could turn 58 into 57
    // when the stored float lies just below it.
    int r = (int)std::lround(red * 255), g = (int)std::lround(green * 255),
        b = (int)std::lround(blue * 255);
    if (alpha >= 1)
    {
        std::snprintf(text, sizeof(text), "(%d,%d,%d)", r, g, b);
    }
    else
    {
        std::snprintf(text, sizeof(text), "(%d,%d,%d,%.2g)", r, g, b, alpha);
    }
    return text;
}

} // namespace host
