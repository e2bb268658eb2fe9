/*
 * Plain arithmetic for shaders: colours are unpacked and layered, and a point is measured against
 * a shape, with no state kept between calls.
 */
#include "tools/PictureShapes.h"

#include <algorithm>
#include <cmath>

namespace tools {

Picture::Colour hex(unsigned rgb, float a)
{
    return Picture::Colour{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

Picture::Colour over(Picture::Colour top, Picture::Colour base)
{
    const float a = top.a + base.a * (1 - top.a);
    // Two fully transparent colours would divide by zero below.
    if (a <= 0) {
        return Picture::Colour{0, 0, 0, 0};
    }
    return Picture::Colour{(top.r * top.a + base.r * base.a * (1 - top.a)) / a,
                           (top.g * top.a + base.g * base.a * (1 - top.a)) / a,
                           (top.b * top.a + base.b * base.a * (1 - top.a)) / a, a};
}

float distance(float x, float y, float cx, float cy)
{
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

// For a 10 x 10 square from (0, 0) with radius 2, the centre gives qx = qy = -3 and so -3 - 2 =
// -5; the point (12, 5) gives qx = 4 and so 4 - 2 = 2.
float roundRectDistance(float x, float y, float left, float top, float right, float bottom, float radius)
{
    const float qx = std::fabs(x - (left + right) / 2) - ((right - left) / 2 - radius);
    const float qy = std::fabs(y - (top + bottom) / 2) - ((bottom - top) / 2 - radius);
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float segmentDistance(float x, float y, float x0, float y0, float x1, float y1)
{
    const float dx = x1 - x0, dy = y1 - y0;
    // t is the nearest point's place along the segment, held to 0..1 so that points past an end
    // are measured to that end.
    const float t = std::min(1.0f, std::max(0.0f, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
    return distance(x, y, x0 + t * dx, y0 + t * dy);
}

} // namespace tools
