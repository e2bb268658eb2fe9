#ifndef TOOLS_SHADING_H
#define TOOLS_SHADING_H

#include "tools/Picture.h"

namespace tools {

// The small pieces the painters of the sample's pictures build their shaders from: colours,
// compositing, smooth steps, a value noise that is the same on every machine, and distances
// to shapes (negative inside).
namespace shading {

using Colour = Picture::Colour;

// 0xRRGGBB with an alpha.
Colour hex(unsigned rgb, float alpha = 1);
// The colour times a factor (its alpha kept).
Colour scaled(Colour c, float factor);
// Straight-alpha "over": the top colour painted on the base.
Colour over(Colour top, Colour base);

// 0 below edge0, 1 above edge1, a smooth step between.
float smooth(float edge0, float edge1, float v);
// A hash of a grid point, 0 to 1.
float hash(int x, int y);
// Value noise, 0 to 1, smooth between the grid points.
float noise(float x, float y);

float distance(float x, float y, float cx, float cy);
float segmentDistance(float x, float y, float x0, float y0, float x1, float y1);
// From a rectangle with rounded corners.
float roundRectDistance(float x, float y, float left, float top, float right, float bottom,
                        float radius);

} // namespace shading
} // namespace tools

#endif
