/*
 * Each function works out its result from its arguments alone and keeps no state, so shaders
 * running on several threads can call them freely. The noise blends the hash values of the four
 * grid points around a position, and the segment distance finds the nearest point before measuring
 * to it.
 */
#include "tools/Shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tools {
namespace shading {

Colour hex(unsigned rgb, float alpha)
{
    return Colour{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f,
                  (rgb & 0xff) / 255.0f, alpha};
}

Colour scaled(Colour c, float factor)
{
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Colour over(Colour top, Colour base)
{
    const float a = top.a + base.a * (1 - top.a);
    // Two fully clear colours would otherwise divide by zero below.
    if (a <= 0)
    {
        return Colour{0, 0, 0, 0};
    }
    return Colour{(top.r * top.a + base.r * base.a * (1 - top.a)) / a,
                  (top.g * top.a + base.g * base.a * (1 - top.a)) / a,
                  (top.b * top.a + base.b * base.a * (1 - top.a)) / a, a};
}

float smooth(float edge0, float edge1, float v)
{
    // The edges must differ but may come in falling order: smooth(8, 0, 2) gives t = 0.75 and
    // about 0.84, a step down as v grows.
    const float t = std::min(1.0f, std::max(0.0f, (v - edge0) / (edge1 - edge0)));
    return t * t * (3 - 2 * t);
}

float hash(int x, int y)
{
    // Unsigned arithmetic wraps by definition, so negative grid points hash the same everywhere.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float noise(float x, float y)
{
    // Floor, not a bare cast, keeps the fraction in 0 to 1 left of zero: -0.25 lies in cell -1 at
    // 0.75.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = hash(ix, iy) + (hash(ix + 1, iy) - hash(ix, iy)) * sx;
    const float bottom = hash(ix, iy + 1) + (hash(ix + 1, iy + 1) - hash(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

float distance(float x, float y, float cx, float cy)
{
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

float segmentDistance(float x, float y, float x0, float y0, float x1, float y1)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float t =
        std::min(1.0f, std::max(0.0f, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
    return distance(x, y, x0 + t * dx, y0 + t * dy);
}

float roundRectDistance(float x, float y, float left, float top, float right, float bottom,
                        float radius)
{
    // How far the point lies beyond the rectangle shrunk by the radius, per axis.
    const float qx = std::fabs(x - (left + right) / 2) - ((right - left) / 2 - radius);
    const float qy = std::fabs(y - (top + bottom) / 2) - ((bottom - top) / 2 - radius);
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) +
                                    std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

} // namespace shading
} // namespace tools
